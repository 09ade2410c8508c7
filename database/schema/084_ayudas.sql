-- What the lookup dialogs read beyond the reference tables: the analyses of accounts, the groupings
-- of each account and the voucher codes enabled for each grouping; the names of the cash desks and
-- the bank accounts, the currency of a bank account and the deletion date of the cards.

ALTER TABLE IECAJAS ADD COLUMN CAJ_DENOMINACION VARCHAR(50) COLLATE es_ci;
-- A card in use holds the empty date (PAR_GEN_FECHASINI).
ALTER TABLE IETARCREDITO ADD COLUMN TAR_FECHABAJA DATE;
ALTER TABLE IEBANCOSCUENTA ADD COLUMN BCT_DENOMINACION VARCHAR(50) COLLATE es_ci;
ALTER TABLE IEBANCOSCUENTA ADD COLUMN BCT_MONEDA SMALLINT;

-- An analysis of accounts, with its own code plan (ACU_TIPOANALISIS 9: the accounting models).
CREATE TABLE IECTBANALISISCUENTAS (
    ACU_CODIGO INTEGER NOT NULL PRIMARY KEY,
    ACU_DENOMINACION VARCHAR(60) COLLATE es_ci,
    ACU_TIPOANALISIS SMALLINT
);

-- The groupings of an account; ACU_DESHABILITADO null or 0 is enabled.
CREATE TABLE AGRUPACIONESCUENTA (
    ACU_CODIGOUEN SMALLINT NOT NULL,
    ACU_CODIGOMAE INTEGER NOT NULL,
    ACU_CODIGOAGP INTEGER NOT NULL,
    ACU_DESHABILITADO SMALLINT,
    PRIMARY KEY (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP)
);

-- The voucher codes (IETCOMPROBTCODIGO) enabled for a grouping.
CREATE TABLE IECTACTEAGRCCOD (
    ACO_CODIGOAGP INTEGER NOT NULL,
    ACO_TIPO VARCHAR(2) NOT NULL,
    ACO_CODIGO VARCHAR(5) NOT NULL,
    PRIMARY KEY (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO)
);

-- The postal-code lookup lists by official code and name.
CREATE INDEX IX_CODIGOPOSTAL_OFICIAL ON CODIGOPOSTAL (CPT_CODIGOOFICIAL, CPT_DESCRIPCION);
