// The two force laws of the bike: a damped spring between two bodies, and one body against one
// plank (contact push, drive, brake, reverse drive and the wheel's rolling spin).
#pragma once

#include "race/BikeHandling.hpp"
#include "race/Moto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// One damped spring of the given rest length between bodies a and b, applied at once.
void interageMolaAmortecedor(CorpoMoto& a, CorpoMoto& b, float restLength, float dt);

/// Body against plank: true when it is in contact (closer than 0.1). A zero-length plank is never
/// touched; a body exactly on the plank's line gets no contact push.
bool handleColisionTabuaRoda(Tabua plank, CorpoMoto& body, float dt, bool drive, bool brake, bool reverseDrive);

/// The same contact on the plank in place, with the bike's numbers already read: nothing changes
/// them within a sub-step, so the frame step reads them once per sub-step and skips the plank copy.
bool contatoTabuaRoda(const Tabua& plank, CorpoMoto& body, float dt, bool drive, bool brake, bool reverseDrive,
                      const NumerosDaMoto& numeros);

}  // namespace velkor
