#pragma once

#include "CertificadosRetencion.h"

struct EstadoOrdenPago;

// The gross-income certificate of one of the order's six jurisdiction slots, in the layout of
// the country and the jurisdiction; in Peru the slot holds the extraordinary solidarity tax.
namespace CertificadosRetencion {

// Whether the slot has a certificate: a jurisdiction, a regime and an amount withheld. Its
// number is taken with kind "B" and the slot's jurisdiction.
bool HayCertificadoIngresosBrutos(const EstadoOrdenPago &estado, int slot);

Certificado CertificadoIngresosBrutos(const Orden &orden, int slot, const QString &numero);

} // namespace CertificadosRetencion
