-- The grain centre's concepts the sales invoicing form adds to the lines taken from order lines: the
-- fee concept of each line of a fee voucher, the bonus concept of a voucher "FS" and the stamp-tax
-- concept whose account the stamp tax of its lines takes (article numbers of group "VS").
ALTER TABLE PARAMETROSCENTROACOPIADORES ADD COLUMN PAR_CONCFACTARANCELONCCA INTEGER;
ALTER TABLE PARAMETROSCENTROACOPIADORES ADD COLUMN PAR_PORCENTAJEBONIFICACION INTEGER;
ALTER TABLE PARAMETROSCENTROACOPIADORES ADD COLUMN PAR_CONCFACTSELLADO INTEGER;
