#pragma once

#include "RegistroItem.h"

#include <QDialog>

#include <memory>

namespace Campos {
class Tabla;
}

// The waybill of an invoice line whose article travels with one (installation "SARP"): its
// number, date, origin and destination, shown from the line and written back to it on
// "&Aceptar", which raises the found flag; "&Cancelar" lowers it and leaves the line as it was.
class FRMDatosGuia final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDatosGuia(SesionFacturacion::RegistroItem &registro, QWidget *padre = nullptr);
    ~FRMDatosGuia() override;

    void Acepto();
    void reject() override;

private:
    SesionFacturacion::RegistroItem &m_registro;
    std::unique_ptr<Campos::Tabla> m_campos;
};
