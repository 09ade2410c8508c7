#pragma once
// Delimited-string fields: a record of fields separated by "ß", each field of sub-fields
// separated by "²", each sub-field of elements separated by "¶". Every level also accepts the
// character with the same Windows-1252 code as its separator (á, ý, ã), as texts written on the
// old stations carry them. Writers always write "ß" and "²". Parts are numbered from 1; an empty
// part reads as an empty text. Texts are UTF-8; positions count characters, from 1.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

inline constexpr std::string_view kSeparadorCampo = "ß";
inline constexpr std::string_view kSeparadorSubcampo = "²";
inline constexpr std::string_view kSeparadorElemento = "¶";

// The general extractor: field n of the text split by `separador` (any text), searched from the
// character position `inicio`. Returns the start position of field n (the position after the
// last separator when field n does not exist); 0 with an empty field for a start of 0 or below.
std::int16_t ExtraerCampoCadena(std::string_view texto, int n, int inicio, std::string_view separador,
                                std::string& campo, std::int16_t& largo);
// Field n of the text split by the separator, from position 1 (the common use).
std::string CampoCadena(std::string_view texto, int n, std::string_view separador);

int ContarCampos(std::string_view texto);
std::string ObtenerCampo(std::string_view texto, int p);
bool AsignarCampo(std::string& texto, int p, std::string_view valor);
int ContarSubcampos(std::string_view texto, int p);
std::string ObtenerSubcampo(std::string_view texto, int p, int q);
bool AsignarSubcampo(std::string& texto, int p, int q, std::string_view valor);
int ContarElementos(std::string_view texto, int p, int q);
std::string ObtenerElemento(std::string_view texto, int p, int q, int r);

std::string TextoBooleano(const db::Value& valor);
std::string DescripcionOperador(std::string_view operador);
std::string QuitarCorchetes(std::string_view texto);
std::string PonerCorchetes(std::string_view texto);
std::string ObtenerDirectorio(std::string_view ruta);
std::string ReemplazarNoImprimibles(std::string_view texto);
bool OperacionVaciaCadenas();

}  // namespace forms
