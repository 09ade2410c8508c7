-- The test that refuses a movement entered twice narrows by bank, account and concept and, when it
-- has one, by the movement's day: the day joins the index, so that the test reads that day's
-- movements of the concept rather than the account's whole history of it.
DROP INDEX IF EXISTS IEBANCOSCTACTE_CONCEPTO;
CREATE INDEX IEBANCOSCTACTE_CONCEPTO ON IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE,
    DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_FECHAMOVIMIENTO);
