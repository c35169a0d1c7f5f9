#pragma once

#include "ReportesUsuario.h"
#include "RutinasGeneralesFormularios.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
namespace Campos {
class Tabla;
}

// "Reportes": the head of a user report (its name, columns, type, titles, descriptions and
// column headings), a child window of the main window; "&Renglones" opens its lines.
class FRMReportes final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMReportes(QWidget *padre = nullptr);
    ~FRMReportes() override;

    Campos::Tabla &CamposCabeza() const { return *m_cabeza; }
    Campos::Tabla &CamposDatos() const { return *m_datos; }
    QTableWidget *Tabla1() const { return m_grilla; }
    QString Estado() const;

    // Looks the typed report up and shows it; the state label tells whether it exists.
    void BuscaReporte();
    void Continuar();
    void Aceptar();
    void Eliminar();
    void Nuevo();
    void Renglones();

    // Enter looks the typed code up, leaves the grid for "&Aceptar" and does nothing on a
    // button.
    EfectoEnter AlEnter(QWidget *control) override;

private:
    QString codigo() const;
    void muestro();
    void tomo();

    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QWidget *m_panelCabeza;
    QWidget *m_panelDatos;
    QTableWidget *m_grilla = nullptr;
    QLabel *m_estado;
    QPushButton *m_eliminar;
    QPushButton *m_aceptar;
    ReportesUsuario::CabezaReporte m_reporte;
};
