-- The accounting imputation lines of a carátula as a modified journal entry writes them back: an
-- account line keeps the 35-character internal account in IMD_CLAVEMOVIMIENTO, with the currency and
-- rate of its amounts. The line identity of both source line tables is already unique (their primary
-- key and IETERCEROSCOMIMP_CLAVE), so two saves that picked the same line number fail loudly.
--@postgresql ALTER TABLE IECARATULASIMPDET ALTER COLUMN IMD_CLAVEMOVIMIENTO TYPE VARCHAR(35);
ALTER TABLE IECARATULASIMPDET ADD COLUMN IMD_CODIGOMONEDA SMALLINT;
ALTER TABLE IECARATULASIMPDET ADD COLUMN IMD_CAMBIOMONEDA NUMERIC(18,4);
