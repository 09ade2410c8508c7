-- The daily rates as the rate table lists them: by day across the currencies (its default order and
-- its date filters), and the listing of a range of days. The unique index of 080 serves one currency.
CREATE INDEX IECAMBIOSDIARIOS_FECHAMONEDA ON IECAMBIOSDIARIOS (CMD_FECHA, CMD_MONEDA);
