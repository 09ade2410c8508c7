-- The sales adjustment notes: what their voucher books and journal models add.

-- The account a point of sale is reserved for ("0000" UEN and "00000000" account); blank or null:
-- any account may use it.
ALTER TABLE IETCOMPROBSUC ADD COLUMN TCO_CUENTAFISICA VARCHAR(35);

-- The name of a journal-model line, shown for the perception lines of a note.
ALTER TABLE IECTBDOCCONTABLESMOD ADD COLUMN CTM_DESCRIPCION VARCHAR(50);
