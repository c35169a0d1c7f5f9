#pragma once

#include "VentanaCorrida.h"

#include <QObject>

#include <memory>

class QProgressBar;
namespace Campos {
class Tabla;
} // namespace Campos

// "Soportes Magnéticos Clientes": the sales-side files of a period for the national and
// provincial tax offices, of the type and jurisdiction chosen, into a folder kept for the next
// run; the summary of the files written at the end of a run that was not cancelled.
class FRMSoporteMagneticoClt final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMSoporteMagneticoClt(QWidget *padre = nullptr);
    ~FRMSoporteMagneticoClt() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void CambioTipo();
    void CambioJurisdiccion();
    void Acepto();

private:
    QString valor(const char *nombre) const;
    void cargoJurisdicciones();
    void habilito();

    std::unique_ptr<Campos::Tabla> m_campos;
    QProgressBar *m_barra;
    QString m_carpeta; // the folder kept by the last run, or the company's
};
