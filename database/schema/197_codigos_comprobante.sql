-- A receipt code that posts its current account by its total values (TCC_CTACTE_TOTVALORES other
-- than 0) pays the instalments it imputes but writes no movement of its own.
ALTER TABLE IETCOMPROBTCODIGO ADD COLUMN TCC_CTACTE_TOTVALORES SMALLINT DEFAULT 0;
