-- What an instalment's payments add up to, read from the index alone (no row of the table): the
-- analytic current-account query sums them for each foreign instalment of the account. The account
-- first keeps its payments together; the voucher's number next decides most comparisons of a lookup
-- on one integer. The instalment stands third, so that the voucher's own reads (its highest payment
-- number, its payments in order) keep to the key.
CREATE INDEX IECTASCTESPG_CUOTA ON IECTASCTESPG (PAG_CODIGOMAE, PAG_NUMEROCBANTE, PAG_CUOTA, PAG_CODIGOUEN,
    PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_FECHACBANTE,
    PAG_TIPOENTIDAD, PAG_IMPORTELOCAL, PAG_IMPORTEMONEDA);
