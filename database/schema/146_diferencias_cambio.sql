-- The exchange differences' pending grid: the rate the cancelling document applied, and the amount a
-- note settled (null or 0 while the difference waits for its note).
ALTER TABLE IECTASCTESDC ADD COLUMN DDC_CAMBIOACTUALIZADO NUMERIC(18,4);
ALTER TABLE IECTASCTESDC ADD COLUMN DDC_APL_IMPORTEPAGADO NUMERIC(18,4);
