#pragma once
// The report output of a form that prints: the caller's when one was lent (the menu's, a test's),
// else the form's own, made the first time the form prints and kept while the form lives.
//
//   reports::Reportes* Reportes = nullptr;  // the form's public member, set by the caller
//   reports::ReportesFormulario reportesPropios_;
//   reports::Reportes& reportes() { return reportesPropios_.obtener(s_, Reportes); }
#include <memory>

namespace data {
struct Session;
}  // namespace data

namespace reports {

struct Reportes;

class ReportesFormulario {
  public:
    ReportesFormulario();
    ~ReportesFormulario();
    ReportesFormulario(const ReportesFormulario&) = delete;
    ReportesFormulario& operator=(const ReportesFormulario&) = delete;

    // `prestados` when set; else the form's own, which `prestados` then points at, so that what a
    // form changes in its output (the parameters, the loaded configuration) stays for its next print.
    Reportes& obtener(data::Session& s, Reportes*& prestados);

  private:
    std::unique_ptr<Reportes> propios_;
};

}  // namespace reports
