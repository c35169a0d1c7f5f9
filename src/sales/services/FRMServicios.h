#pragma once

#include "ArregloLineas.h"
#include "ClsClientes.h"
#include "ClsServicio.h"
#include "DeclaracionControles.h"
#include "FilasHijas.h"
#include "MantenimientoServicios.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

namespace RutinasGrilla {
class ConsultaRapida;
}

// "Servicios": the service contracts of a customer range in a browse grid with the concept
// lines of the one selected, and the contract shown, created, copied or modified with up to 20
// lines. The checks and writes are MantenimientoServicios'; this window shows them.
class FRMServicios final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMServicios(QWidget *padre = nullptr);
    ~FRMServicios() override;

    // One action on the contract of the grid's current row: "N" new, "C" copy, "M" modify,
    // "V" view, "E" delete, "I" images and attachments.
    void Procesar(const QString &letra);
    // The next contract number of the customer typed.
    QString ItemCorrelativo() const;
    const QString &Letra() const { return m_letra; }
    // The contract grid's filter accepted.
    void Continuo();
    // The header accepted: the customer invoiceable and the contract number free.
    void AceptoCabecera();
    // The line editor's values into the lines grid's current row.
    void Aplico();
    // The save of the contract shown.
    void Acepto();
    void Cancelo();

    Campos::Tabla &Datos() const { return *m_datos; }
    Campos::Tabla &Cabeza() const { return *m_cabeza; }
    Campos::Tabla &Editor() const { return *m_editor; }
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaConceptos() const { return m_conceptos; }
    GrillaArreglo *TBLConceptos() const { return m_lineasGrilla; }
    const ArregloLineas &Lineas() const { return m_lineas; }
    QTabWidget *Pestanias() const { return TABDatos; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *ArmoServicios();
    QWidget *ArmoPropiedades();
    QWidget *ArmoConceptos();
    void LimpioCampos();
    void AsignoPropiedades();
    void MuestroServicio();
    bool MuestroCliente();
    void HabilitarCampos();
    void SigoConceptos();
    void CargoLineaEnEditor();
    void EliminoLineasElegidas();
    // What the lines grid's Insert, Delete and Enter do.
    void NuevaLinea();
    void MenuLineas();
    void VuelvoALaGrilla();
    void ModoCabecera();
    QString ClienteActual() const;
    QString ItemActual() const;
    QString RazonSocialActual() const;

    ClsServicio m_servicio;
    ClsClientes m_cliente;
    FilasHijas m_leidas;
    ArregloLineas m_lineas;
    QString m_letra;
    QString m_bloqueos;
    EstadoGrilla m_estado;
    EstadoGrilla m_estadoConceptos;
    EstadoGrilla m_estadoConsulta;
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    std::unique_ptr<Campos::Tabla> m_filtro;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    std::unique_ptr<Campos::Tabla> m_editor;
    QTabWidget *TABDatos;
    BrowseGrid *m_tabla;
    BrowseGrid *m_conceptos;
    BrowseGrid *m_consulta;
    GrillaArreglo *m_lineasGrilla;
    QWidget *PNLCabeza = nullptr;
    QWidget *PNLDatos = nullptr;
    QWidget *m_marcoLineas = nullptr;
    EditTexto *TXTCliente = nullptr;
    EditTexto *TXTItem = nullptr;
    QLabel *LBLTexto[3] = {};
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
