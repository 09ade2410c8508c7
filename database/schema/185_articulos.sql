-- The cost of an article in a cost list as the sales voucher prices a line's cost: the unit cost and
-- the list's interest rate.
ALTER TABLE LCOSTORENGLON ADD COLUMN LIR_PRECIOCOSTO NUMERIC(18,4);
ALTER TABLE LCOSTORENGLON ADD COLUMN LIR_TASAINTERES NUMERIC(18,4);
-- Whether the gross-income perception base of a sales voucher includes the internal taxes of its
-- lines (1 = yes).
ALTER TABLE IEEMPRESA ADD COLUMN EMP_PIBRIMPINT SMALLINT;
