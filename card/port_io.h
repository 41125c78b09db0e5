// The system's only contact with hardware: a byte read and a byte write at a port.
#pragma once

#include "platform/types.h"

class PortIo {
  public:
    virtual ~PortIo() = default;
    virtual BYTE ReadPort(WORD port) = 0;
    virtual void WritePort(WORD port, WORD value) = 0;  // the low 8 bits are written
};

// The backend that the driver talks to; set once at start-up (a test may swap it).
void SetPortIo(PortIo* io);
PortIo* CurrentPortIo();
