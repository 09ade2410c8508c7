-- The test that refuses a movement entered twice narrows by bank, account and concept, then by the
-- movement key: the key joins the index before the day, so that the test reads only the keys that can
-- name the number it looks for (two ranges of the key) rather than every movement of the concept, and
-- the day is compared in the index. The ranges are in byte order: on PostgreSQL the key is indexed
-- under the "C" collation the test compares it in.
DROP INDEX IF EXISTS IEBANCOSCTACTE_CONCEPTO;
--@sqlite CREATE INDEX IEBANCOSCTACTE_CONCEPTO ON IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE,
--@sqlite     DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_FECHAMOVIMIENTO);
--@postgresql CREATE INDEX IEBANCOSCTACTE_CONCEPTO ON IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE,
--@postgresql     DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO COLLATE "C", DEU_FECHAMOVIMIENTO);
