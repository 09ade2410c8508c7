-- The cash-desk operators marked as supervisors of their branch (supervisor access).
ALTER TABLE IEOPERADORES ADD COLUMN OPE_SUPERVISOR SMALLINT;
