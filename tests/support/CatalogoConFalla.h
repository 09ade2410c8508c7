// A stand-in of the company's procedures in which one answers an error number: a save's step that
// fails where the test says, so that what it leaves behind can be checked. CatalogoConPaso runs one
// procedure as it is and then the test's step (another station set to work while the save is open);
// CatalogoSin lacks one procedure (a company database that was never given it).
//
//   prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
//   s.Catalogo = catalogo.get();
#pragma once

#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace prueba {

class CatalogoConFalla {
  public:
    // `base`: the procedures it starts from (another stand-in, for a save where two steps fail).
    CatalogoConFalla(const std::string& falla, std::int32_t numero,
                     const db::Catalogue& base = db::Catalogue::global()) {
        for (const std::string& n : base.names()) {
            db::Procedure p = *base.find(n);
            if (n == falla) p.body = [numero](db::ProcedureCall& c) { c.setReturn(db::Value(numero)); };
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

// The same with the procedure giving up on a record another station holds, as a statement of it does
// when its lock box is answered "Cancelar" (db::LockTimeout, naming `tabla` and the holder's client
// name `tenedor`): the refusal half way through a save, on either engine, without a real wait.
class CatalogoConRegistroTomado {
  public:
    CatalogoConRegistroTomado(const std::string& falla, const std::string& tabla, const std::string& tenedor,
                              const db::Catalogue& base = db::Catalogue::global()) {
        for (const std::string& n : base.names()) {
            db::Procedure p = *base.find(n);
            if (n == falla)
                p.body = [tabla, tenedor](db::ProcedureCall&) {
                    throw db::LockTimeout("canceling statement due to lock timeout", tabla, tenedor);
                };
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

// The same with the procedure answering the error on its `n`-th call only (a writer failing half way).
class CatalogoConFallaEn {
  public:
    CatalogoConFallaEn(const std::string& falla, int n, std::int32_t numero,
                       const db::Catalogue& base = db::Catalogue::global()) {
        for (const std::string& nombre : base.names()) {
            db::Procedure p = *base.find(nombre);
            if (nombre == falla)
                p.body = [original = p.body, n, numero,
                          llamadas = std::make_shared<int>(0)](db::ProcedureCall& c) {
                    if (++*llamadas == n)
                        c.setReturn(db::Value(numero));
                    else
                        original(c);
                };
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

class CatalogoConPaso {
  public:
    CatalogoConPaso(const std::string& nombre, std::function<void(db::ProcedureCall&)> despues) {
        for (const std::string& n : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(n);
            if (n == nombre) {
                auto original = p.body;
                p.body = [original, despues](db::ProcedureCall& c) {
                    original(c);
                    despues(c);
                };
            }
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

class CatalogoSin {
  public:
    explicit CatalogoSin(const std::string& falta) {
        for (const std::string& n : db::Catalogue::global().names())
            if (n != falta) catalogo_.add(*db::Catalogue::global().find(n));
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

}  // namespace prueba
