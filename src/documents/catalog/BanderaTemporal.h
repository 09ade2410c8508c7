#pragma once
// The catalogue forms' re-entry flag held for a handler's scope.

namespace catalogs {

// A flag holding a value while a handler runs, given back as it was when the handler ends (also
// on an error): the re-entry flags of the catalogue forms.
class BanderaTemporal {
  public:
    BanderaTemporal(bool& bandera, bool valor) : bandera_(bandera), previo_(bandera) { bandera = valor; }
    ~BanderaTemporal() { bandera_ = previo_; }
    BanderaTemporal(const BanderaTemporal&) = delete;
    BanderaTemporal& operator=(const BanderaTemporal&) = delete;

  private:
    bool& bandera_;
    bool previo_;
};

}  // namespace catalogs
