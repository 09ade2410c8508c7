-- What the account edit form reads beside the account master: the provincial tax rolls that pre-load
-- a new account's tax groups, the company's remaining agent flags and the switch of the DN 3789 files.

-- The tax rolls as the last import left them (the import itself belongs to the tax-roll area). A
-- group is the position of the rate in its regime's IMPUESTOS list. The validity window is kept as
-- "ddmmyyyy" text, as the roll files bring it. When behaviour option 137 of the installation is "1"
-- the rolls are read from a database of their own, "Padrones", with these same tables.
CREATE TABLE PADRON_DN7007RET (
    CUIT VARCHAR(11) NOT NULL,
    GRUPO SMALLINT,
    FECHAVIGDESDE VARCHAR(8),
    FECHAVIGHASTA VARCHAR(8)
);
CREATE INDEX PADRON_DN7007RET_CUIT ON PADRON_DN7007RET (CUIT);
CREATE TABLE PADRON_DN7007PER (
    CUIT VARCHAR(11) NOT NULL,
    GRUPO SMALLINT,
    FECHAVIGDESDE VARCHAR(8),
    FECHAVIGHASTA VARCHAR(8)
);
CREATE INDEX PADRON_DN7007PER_CUIT ON PADRON_DN7007PER (CUIT);
CREATE TABLE PADRON_DN4212 (
    CUIT VARCHAR(11) NOT NULL,
    GRUPORET SMALLINT
);
CREATE INDEX PADRON_DN4212_CUIT ON PADRON_DN4212 (CUIT);
CREATE TABLE PADRON_DN93913 (
    CUIT VARCHAR(11) NOT NULL,
    GRUPOPERC SMALLINT,
    GRUPORET SMALLINT,
    FECHAVIGDESDE VARCHAR(8),
    FECHAVIGHASTA VARCHAR(8)
);
CREATE INDEX PADRON_DN93913_CUIT ON PADRON_DN93913 (CUIT);

-- The company's agent flags for the IVA withholding RG 4325 and the IVA perception RG 3337 ("S": an
-- agent), beside the other regimes' flags.
ALTER TABLE IEEMPRESA ADD COLUMN EMP_RETENCIONIVA VARCHAR(1);
ALTER TABLE IEEMPRESA ADD COLUMN EMP_PERCIVA3337 VARCHAR(1);

-- The registry's rows of a CUIT by date (the latest state, the SISA listing).
CREATE INDEX MAESTROCUENTASRG2300_REGISTRO ON MAESTROCUENTASRG2300 (M23_CUIT, M23_FECHAACTUREGISTRO);
