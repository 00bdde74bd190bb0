/*
 * Numbers listeners from 1, so none built here equals a default-constructed one (id 0).
 */
#include "game/core/EventCallBack.h"

namespace tiptoe {
namespace {
unsigned long long gNextCallbackId = 1;
}

EventCallBack::EventCallBack(std::function<void(const EventParam*)> fn) : _id(gNextCallbackId++), _fn(std::move(fn)) {}

}  // namespace tiptoe
