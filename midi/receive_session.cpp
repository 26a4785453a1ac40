// The inquiry, then the dump: the order of a receive and the loop that drives it on real ports.
#include "midi/receive_session.h"

CReceiveSession::CReceiveSession(const CReceiveRequest& request, std::chrono::milliseconds now)
    : request_(request) {
  if (request.identify) {
    query_.emplace(request.channel, now);
    outgoing_.push_back(query_->Request());
  } else {
    StartDump(now);
  }
}

std::optional<MidiBytes> CReceiveSession::TakeMessage() {
  if (outgoing_.empty()) return std::nullopt;
  MidiBytes message = std::move(outgoing_.front());
  outgoing_.pop_front();
  return message;
}

void CReceiveSession::SendFailed(const std::string& reason, std::chrono::milliseconds now) {
  if (Identifying()) {
    query_->SendFailed();
    StartDump(now);
  } else {
    dump_->Fail(ReceiveOutcome::SendFailed, reason);
  }
}

void CReceiveSession::Feed(const MidiBytes& bytes, std::chrono::milliseconds now) {
  if (!Identifying()) {
    dump_->Feed(bytes, now);
    return;
  }
  // What follows the reply in the same fragment came before the dump request: not its answer.
  query_->Feed(bytes);
  if (query_->Done()) StartDump(now);
}

void CReceiveSession::Tick(std::chrono::milliseconds now) {
  if (!Identifying()) {
    dump_->Tick(now);
    return;
  }
  query_->Tick(now);
  if (query_->Done()) StartDump(now);
}

void CReceiveSession::InputFailed(CMidiInput::Fault fault) {
  // The dump's request tells whether anything can still arrive; the inquiry may go unanswered.
  if (Identifying()) return;
  switch (fault) {
    case CMidiInput::Fault::None:
      break;
    case CMidiInput::Fault::ServerLost:
      dump_->Fail(ReceiveOutcome::ServerLost);
      break;
    case CMidiInput::Fault::Overflowed:
      dump_->Fail(ReceiveOutcome::Flooded);
      break;
  }
}

CReceiveProgress CReceiveSession::Progress(std::chrono::milliseconds now) const {
  if (dump_) return dump_->Progress(now);
  const std::size_t expected = AnswerSize(request_.kind);
  return {false, 0, expected, MidiTransferTime(expected), request_.held};
}

void CReceiveSession::StartDump(std::chrono::milliseconds now) {
  if (query_) identity_ = query_->Identity();
  dump_.emplace(request_.kind, request_.channel, now, request_.held, request_.timeouts);
  outgoing_.push_back(dump_->Request());
}

void RunReceiveSession(CReceiveSession& session, CMidiOutput& output, CMidiInput& input,
                       CClock& clock, CReceiveObserver& observer) {
  bool identifying = session.Identifying();
  MidiBytes fragment;
  for (;;) {
    if (identifying && !session.Identifying()) {
      identifying = false;
      observer.OnIdentified(session.Identity());
    }
    while (auto message = session.TakeMessage()) {
      std::string error;
      if (!output.Send(*message, error)) session.SendFailed(error, clock.Now());
    }
    if (session.Done()) return;
    fragment.clear();
    input.TakeReceived(fragment);
    const std::chrono::milliseconds now = clock.Now();
    session.Feed(fragment, now);
    if (session.Done()) return;
    if (identifying) {
      session.Tick(now);
      if (!session.Identifying()) continue;  // ask for the dump at once
    } else {
      session.InputFailed(input.InputFault());
      if (session.Done()) return;
      observer.OnProgress(session.Progress(now));
      session.Tick(now);
      if (session.Done()) return;
    }
    clock.SleepFor(kPollInterval);
  }
}
