#pragma once
// Parameters of bus events. A handler that knows the event reads the concrete
// form: param->As<EGameState>() or static_cast<const EventParamOf<A, B>&>(*param).
// (C++ cannot give the empty base and the one-, two- and three-value forms the
// same name, so the forms are EventParamOf<T>, EventParamOf<T, T2>, EventParamOf<T, T2, T3>.)
namespace tiptoe {

template <class... Ts>
class EventParamOf;

class EventParam {
 public:
  virtual ~EventParam() = default;
  /// The single value of a one-value parameter of type T.
  template <class T>
  const T& As() const {
    return static_cast<const EventParamOf<T>&>(*this)._param;
  }
};

template <class T>
class EventParamOf<T> : public EventParam {
 public:
  explicit EventParamOf(T param) : _param(param) {}
  const T _param;
};

template <class T, class T2>
class EventParamOf<T, T2> : public EventParam {
 public:
  EventParamOf(T param, T2 param2) : _param(param), _param2(param2) {}
  const T _param;
  const T2 _param2;
};

template <class T, class T2, class T3>
class EventParamOf<T, T2, T3> : public EventParam {
 public:
  EventParamOf(T param, T2 param2, T3 param3) : _param(param), _param2(param2), _param3(param3) {}
  const T _param;
  const T2 _param2;
  const T3 _param3;
};

}  // namespace tiptoe
