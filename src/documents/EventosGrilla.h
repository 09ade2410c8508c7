#pragma once
// The voucher grids' handlers move cells of their own grid: its events pause while they do.
#include "platform/ui/Grid.h"

namespace documents {

// Pauses a grid's own events for a scope and restores them however the scope ends.
class EventosPausados {
  public:
    explicit EventosPausados(ui::Grid& g) : g_(g), antes_(g.eventsPaused()) { g_.setEventsPaused(true); }
    ~EventosPausados() { g_.setEventsPaused(antes_); }
    EventosPausados(const EventosPausados&) = delete;
    EventosPausados& operator=(const EventosPausados&) = delete;

  private:
    ui::Grid& g_;
    bool antes_;
};

}  // namespace documents
