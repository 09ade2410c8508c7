-- The incoming weigh ticket's key (UEN, number, sequence, the columns the reprint's file added) as a
-- unique index.
CREATE UNIQUE INDEX ROMANEOSENTRADA_CLAVE ON ROMANEOSENTRADA (ROE_UENROMANEO, ROE_NUMEROROMANEO, ROE_SECUENCIA);
