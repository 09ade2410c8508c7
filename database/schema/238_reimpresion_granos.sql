-- A contract's delivered and received kilos sum its weigh tickets: the incoming ones by the contract
-- they deliver to (with both kilos the sum takes, at origin for an application contract and what
-- remains for any other) and the outgoing ones by their contract. Without these indexes each sum read
-- every ticket of the company.
CREATE INDEX ROMANEOSENTRADA_CONTRATO ON ROMANEOSENTRADA (ROE_UENCONTRATO, ROE_CONTRATO, ROE_KILOSNETOREMANENTE,
    ROE_KILOSNETOORIGEN);
CREATE INDEX ROMANEOSSALIDA_CONTRATO ON ROMANEOSSALIDA (SAL_UENCONTRATO, SAL_NUMEROCONTRATO);
