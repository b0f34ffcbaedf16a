/*
 * Builds the gem wallet by handing default collaborators to the two-argument constructor.
 */
#include "worldcup/HardWallet.hpp"

namespace velkor {

HardWallet::HardWallet() : HardWallet(OrbFileSaver::Backing::standard(), platform::NotificationCenter::defaultCenter()) {}

}  // namespace velkor
