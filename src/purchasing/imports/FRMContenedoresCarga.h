#pragma once

#include "IntercambioOrdenImportacion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>

class QPushButton;

// "Contenedores": one container of an import order, its description, type and observations,
// taken back as typed.
class FRMContenedoresCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMContenedoresCarga(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                                  QWidget *padre = nullptr);
    ~FRMContenedoresCarga() override;

    // Shows the dialog modally; its answer, "Aceptar" or "Cancelar".
    static QString Muestro(OrdenesImportacion::ContenedorOrdenImportacion &registro,
                           QWidget *padre = nullptr);

    QWidget *Control(const QString &nombre) const { return m_campos->Control(nombre); }
    EfectoEnter AlEnter(QWidget *) override { return EfectoEnter::Siguiente; }
    void Aceptar();

private:
    OrdenesImportacion::ContenedorOrdenImportacion &m_registro;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
