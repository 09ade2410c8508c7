-- Withholdings and perceptions: the regime each voucher code carries for each tax, the register of
-- the withholdings made (what the month's accumulation sums and the certificates print), the
-- monotributo categories of the accounts, and the VAT closings of each UEN.

-- The regime of a voucher code for each tax number (2 IIBB perception 3895, 3 VAT withholding 12998,
-- 4 IIBB withholding 4396, 5 IIBB agricultural withholding, 6 income-tax withholding 2784, 7 VAT
-- perception 3337, 8 VAT withholding 3125). Null: no regime stated; 255: the code counts in a
-- period total by income-tax regime whenever the regime asked for belongs to that total's group.
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_PCIBB3895 SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_RTIVA12998 SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_RTIBB4396 SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_RTIBBAGRO SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_RTGAN2784 SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_PCIVA3337 SMALLINT;
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_IMP_RTIVA3125 SMALLINT;

-- Monotributo categories: the activity group and the annual income limit of each. An account names
-- its category in MAE_CATEGORIAMONOTRIBUTO (null or 0: none); the payment order compares a
-- payee's twelve-month purchases with it.
CREATE TABLE CATEGORIASMONOTRIBUTISTAS (
    MTR_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    MTR_DENOMINACION VARCHAR(50) COLLATE es_ci,
    MTR_GRUPOACTIVIDADES SMALLINT,
    MTR_INGRESOSANUALES NUMERIC(18,2)
);
ALTER TABLE MAESTROCUENTAS ADD COLUMN MAE_CATEGORIAMONOTRIBUTO SMALLINT;

-- One row per withholding or perception made or suffered, with its certificate. PRR_CLAVEMOVIMIENTO
-- is the 36-character key of the voucher the row belongs to: type (2, left-aligned), code (5,
-- left-aligned), letter (1, a blank when none), point of sale (4 digits), number (8), account UEN
-- (2), account (6) and date "yyyymmdd"; PRR_ANIOMES the month "yyyymm" it counts in.
CREATE TABLE IETIPOSENTRETEN (
    PRR_SUCURSAL SMALLINT,
    PRR_IDCERTIFICADO INTEGER,
    PRR_TIPOENTIDAD SMALLINT,
    PRR_CODIGOUEN SMALLINT,
    PRR_CODIGOMAE INTEGER,
    PRR_ANIOMES VARCHAR(6),
    PRR_TIPCOMRETENCION VARCHAR(2),
    PRR_CODCOMRETENCION VARCHAR(5),
    PRR_BASERETENCION NUMERIC(18,4),
    PRR_TASA NUMERIC(9,4),
    PRR_CONCEPTO SMALLINT,
    PRR_TOTALRETENCION NUMERIC(18,4),
    PRR_TIPOCONCTACTE VARCHAR(2),
    PRR_CONCEPTOCTACTE VARCHAR(5),
    PRR_CARATULA INTEGER,
    PRR_NROIMPUTACION SMALLINT,
    PRR_CLAVEMOVIMIENTO VARCHAR(36),
    PRR_NROCERTIFICADO INTEGER,
    PRR_FECHACERTIFICADO DATE,
    PRR_RAZONCERTIFICADO VARCHAR(60),
    PRR_CUITCERTIFICADO VARCHAR(13),
    PRR_FECHAVENCIMIENTO DATE,
    PRR_CODIGOPOSTAL INTEGER,
    TRA_OPERACION VARCHAR(1),
    TRA_IDENTIFICACION INTEGER,
    TRA_SUCURSAL SMALLINT
);
-- The certificates of a voucher, the month's accumulation of an account, the certificates of a
-- period, the certificates of a treasury document's withholding lines.
CREATE INDEX IETIPOSENTRETEN_PORCLAVEMOVIMIENTO ON IETIPOSENTRETEN (PRR_CLAVEMOVIMIENTO);
CREATE INDEX IETIPOSENTRETEN_CUENTAMES ON IETIPOSENTRETEN (PRR_CODIGOUEN, PRR_CODIGOMAE, PRR_ANIOMES);
CREATE INDEX IETIPOSENTRETEN_FECHACERTIFICADO ON IETIPOSENTRETEN (PRR_FECHACERTIFICADO);
CREATE INDEX IETIPOSENTRETEN_CARATULA ON IETIPOSENTRETEN (PRR_SUCURSAL, PRR_CARATULA, PRR_NROIMPUTACION);

-- Closings of a UEN: entity "I" the VAT books (the last closed sales and purchases months,
-- "yyyymm"), "C" the current accounts. The newest closing of a UEN is read first.
CREATE TABLE IECIERRESIVA (
    CIV_ENTIDAD VARCHAR(1) NOT NULL,
    CIV_CODIGOUEN SMALLINT NOT NULL,
    CIV_FECHACIERRE DATE NOT NULL,
    CIV_ANIOMESVENTAS VARCHAR(6),
    CIV_ANIOMESCOMPRAS VARCHAR(6),
    TRA_OPERACION VARCHAR(1),
    TRA_IDENTIFICACION INTEGER,
    TRA_SUCURSAL SMALLINT
);
CREATE INDEX IECIERRESIVA_UEN ON IECIERRESIVA (CIV_ENTIDAD, CIV_CODIGOUEN, CIV_FECHACIERRE);
