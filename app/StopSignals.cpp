/*
 * Stores the latest caught signal's number for the frame loop to poll; the handler does nothing
 * more, as little else is allowed there.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace tiptoe {
namespace {

volatile std::sig_atomic_t gReceived = 0;

void OnStop(int signo) { gReceived = signo; }

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = &OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return gReceived; }

}  // namespace tiptoe
