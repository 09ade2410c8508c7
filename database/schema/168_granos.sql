-- The quality bulletins' header: one row per bulletin of a UEN. Its number is unique within the UEN,
-- so that two stations given the same next number cannot both store it (the second insert fails).
CREATE TABLE CONJUNTOBOLETINCABEZA (
    CON_UENBOLETIN SMALLINT NOT NULL,
    CON_NUMEROBOLETIN INTEGER NOT NULL
);
CREATE UNIQUE INDEX CONJUNTOBOLETINCABEZA_CLAVE ON CONJUNTOBOLETINCABEZA (CON_UENBOLETIN, CON_NUMEROBOLETIN);
