-- The master-data catalogues the account master and its lookups read: the code tables of the
-- account record, the agricultural zones and activities of the potential customers, the loads,
-- and the named columns the tables that came earlier lacked.

-- The kind of identity document (80 is the CUIT), the ONCCA operator activity and the kinds of
-- customer an account may carry.
CREATE TABLE IDENTIFICACION (
    IDE_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    IDE_DESCRIPCION VARCHAR(60) COLLATE es_ci
);
CREATE TABLE ACTIVIDADOPERADOR (
    AOP_CODIGO INTEGER NOT NULL PRIMARY KEY,
    AOP_DESCRIPCION VARCHAR(60) COLLATE es_ci
);
CREATE TABLE MAESTROCUENTASTIPOCLIENTE (
    TCL_TIPO VARCHAR(30) COLLATE es_ci NOT NULL PRIMARY KEY
);

CREATE TABLE ACTIVIDADES (
    ACT_CODIGOACTIVIDAD SMALLINT NOT NULL PRIMARY KEY,
    ACT_DESCRIPCION VARCHAR(60) COLLATE es_ci
);
CREATE TABLE ZONASAGRICOLAS (
    ZAG_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    ZAG_DESCRIPCION VARCHAR(60) COLLATE es_ci
);

-- A load names the cereal AFIP knows it by (CAR_CODIGODGI, a CEREALES code).
CREATE TABLE CARGAS (
    CAR_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    CAR_DESCRIPCION VARCHAR(60) COLLATE es_ci,
    CAR_CODIGODGI SMALLINT
);

-- A seller's name and a VAT condition's text under the names the forms read; the columns they
-- came with stay, holding the same text, for what reads them.
ALTER TABLE MAESTROVENDEDORES ADD COLUMN VEN_RAZONSOCIAL VARCHAR(60) COLLATE es_ci;
UPDATE MAESTROVENDEDORES SET VEN_RAZONSOCIAL = VEN_NOMBRE;
ALTER TABLE CONDICIONIVA ADD COLUMN IVA_SITUACION VARCHAR(60) COLLATE es_ci;
UPDATE CONDICIONIVA SET IVA_SITUACION = IVA_DESCRIPCION;

ALTER TABLE CODIGOPOSTAL ADD COLUMN CPT_CODIGOSAGPYA VARCHAR(10);
-- The postal-code lookup lists by locality, from the text typed on.
CREATE INDEX IX_CODIGOPOSTAL_DESCRIPCION ON CODIGOPOSTAL (CPT_DESCRIPCION);

-- One table holds the articles (kind "A") and the billing concepts of the other kinds ("C" billing,
-- "E" own-farm income and expenses, "P" weighing rates, "V" other firms' articles); each lookup
-- lists one kind by description.
ALTER TABLE ARTICULOS ADD COLUMN ART_TIPOINSUMO VARCHAR(1) NOT NULL DEFAULT 'A';
CREATE INDEX IX_ARTICULOS_TIPO ON ARTICULOS (ART_TIPOINSUMO, ART_DESCRIPCION);
