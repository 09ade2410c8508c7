-- A code that posts its current account by its total values (TCC_CTACTE_TOTVALORES other than 0): a
-- receipt pays the instalments it imputes but writes no movement of its own; a bank concept keeps a bank
-- voucher "Sin Desglose".
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_CTACTE_TOTVALORES SMALLINT DEFAULT 0;
