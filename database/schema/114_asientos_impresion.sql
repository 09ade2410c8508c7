-- The printout copy of a journal entry: the header and its lines as the journal-entry forms send
-- them (texts as shown, amounts as "0.00" text, the date as "dd/mm/yyyy"), read back by the listings
-- List_Asientos and List_AsientosBM. Every station shares the two tables; Baja_Lst_Asientos empties
-- them whole, so the logical lock "LST_ASIENTO" keeps two printouts apart until the preview closes.
-- The RESERVADO columns receive values the forms always send empty.
CREATE TABLE LST_ASIENTOS (
    LAS_SUCURSAL SMALLINT,
    LAS_NUMEROASIENTOINT INTEGER,
    LAS_FECHA VARCHAR(10),
    LAS_NUMEROASIENTOEXT INTEGER,
    LAS_DOCCONTABLE VARCHAR(5),
    LAS_DOCUMENTO VARCHAR(100),
    LAS_DESCSUBDIARIO VARCHAR(100),
    LAS_RESERVADO1 VARCHAR(100),
    LAS_RESERVADO2 VARCHAR(100),
    LAS_RESERVADO3 VARCHAR(100),
    LAS_RESERVADO4 VARCHAR(100),
    LAS_REFERENCIA VARCHAR(255),
    LAS_IMPORTE VARCHAR(20),
    LAS_SUBDIARIO SMALLINT,
    LAS_ORDEN SMALLINT
);

CREATE TABLE LST_ASIENTOSDET (
    LAD_SUCURSAL SMALLINT,
    LAD_NUMEROASIENTOINT INTEGER,
    LAD_COLUMNA VARCHAR(1),
    LAD_NROSECUENCIA INTEGER,
    LAD_CUENTA VARCHAR(50),
    LAD_CLAVELOGICAMODELO VARCHAR(30),
    LAD_DENOMINACION VARCHAR(100),
    LAD_RESERVADO1 VARCHAR(100),
    LAD_DEBE VARCHAR(20),
    LAD_HABER VARCHAR(20),
    LAD_IMPORTEASIENTO VARCHAR(20),
    LAD_RESERVADO2 VARCHAR(100)
);
