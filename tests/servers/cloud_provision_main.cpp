// Makes the game's cloud tables and queues on running local servers and prints the two queue
// settings (scripts/local-cloud).
//   velkor-cloud-provision TABLE_ENDPOINT QUEUE_ENDPOINT
#include <iostream>
#include <stdexcept>

#include "support/CloudProvisioning.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velkor-cloud-provision TABLE_ENDPOINT QUEUE_ENDPOINT\n";
    return 2;
  }
  try {
    const auto queues = velkor::test::CloudProvisioning::provision(argv[1], argv[2]);
    std::cout << "push_queue_url = " << queues.pushQueueUrl << "\n"
              << "random_opponents_queue_url = " << queues.randomOpponentsQueueUrl << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velkor-cloud-provision: " << e.what() << "\n";
    return 1;
  }
}
