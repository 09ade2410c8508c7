-- What the accounting lookups read: the accounting concepts and their groups, which accounts of the
-- chart take journal-entry and cash lines, and the filters of the accounting documents.

-- The groups of accounting concepts; GCT_NUMERADOR is the counter of the group's next concept.
CREATE TABLE IECONCONTABLESGRU (
    GCT_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    GCT_DENOMINACION VARCHAR(50) COLLATE es_ci,
    GCT_NUMERADOR INTEGER
);

-- The accounting concepts of a branch, by group; a live concept holds the empty date
-- (PAR_GEN_FECHASINI) in CCT_FECHABAJA.
CREATE TABLE IECONCONTABLES (
    CCT_SUCURSAL SMALLINT NOT NULL,
    CCT_GRUPOCONTABLE SMALLINT NOT NULL,
    CCT_CODIGO INTEGER NOT NULL,
    CCT_DENOMINACION VARCHAR(60) COLLATE es_ci,
    CCT_FECHABAJA DATE,
    PRIMARY KEY (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO)
);

-- 1 = the account takes journal-entry lines (the chart's lookup lists only these); CTA_IMPUTCAJA 1 =
-- it may also be imputed from a cash desk or a treasury document.
ALTER TABLE IECTBPLANCUENTAS ADD COLUMN CTA_IMPUTCONTAB SMALLINT;
ALTER TABLE IECTBPLANCUENTAS ADD COLUMN CTA_IMPUTCAJA SMALLINT;
-- The lookup lists the chart by name (then code) once a name is typed.
CREATE INDEX IECTBPLANCUENTAS_DENOMINACION ON IECTBPLANCUENTAS (CTA_DENOMINACION, CTA_CODIGOCUENTA);

-- An accounting document: CTD_AUTOMATICO 0 = a manual one (the journal-entry form offers only these),
-- else used by the automatic entries; the entity type and movement class it serves;
-- CTD_ORIGENSUCURSAL null or 0 = any UEN may use it, else only that one.
ALTER TABLE IECTBDOCCONTABLES ADD COLUMN CTD_AUTOMATICO SMALLINT;
ALTER TABLE IECTBDOCCONTABLES ADD COLUMN CTD_TIPOENTIDAD SMALLINT;
ALTER TABLE IECTBDOCCONTABLES ADD COLUMN CTD_CLASEMOV SMALLINT;
ALTER TABLE IECTBDOCCONTABLES ADD COLUMN CTD_ORIGENSUCURSAL SMALLINT;
