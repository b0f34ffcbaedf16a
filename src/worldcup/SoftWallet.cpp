/*
 * Builds the coin wallet by handing default collaborators to the two-argument constructor.
 */
#include "worldcup/SoftWallet.hpp"

namespace velkor {

SoftWallet::SoftWallet() : SoftWallet(OrbFileSaver::Backing::standard(), platform::NotificationCenter::defaultCenter()) {}

}  // namespace velkor
