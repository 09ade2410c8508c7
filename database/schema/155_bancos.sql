-- The types of a bank account (savings, current account ...) that an interdeposit line names for the
-- counterpart's account (IECARATULASVAL.VAL_CLASEDOC).
CREATE TABLE IECLASESCUENTASBANC (
    CCB_CODIGO SMALLINT NOT NULL PRIMARY KEY,
    CCB_DENOMINACION VARCHAR(50) COLLATE es_ci
);
