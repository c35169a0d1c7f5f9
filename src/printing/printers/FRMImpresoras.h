#pragma once

#include "ArregloLineas.h"
#include "DefinicionImpresora.h"

#include <optional>

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;
class QPushButton;
class GrillaArreglo;
class QStackedWidget;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Impresoras Lógicas": the logical printers listed with their state at this workstation,
// created, copied, changed, deleted (the supervisor alone) and disabled here. The definition
// is a coded-table printer with the workstation's values, not a record class, so the window
// lays out its panels with the kit's tables and saves through DefinicionImpresora.
class FRMImpresoras final : public QDialog
{
public:
    explicit FRMImpresoras(QWidget *padre = nullptr);
    ~FRMImpresoras() override;

    // What the list shows of each printer: code, description, kind and state here.
    struct Fila
    {
        QString codigo;
        QString descripcion;
        QString tipo;
        QString estado;
    };
    const QList<Fila> &Filas() const { return m_filas; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CargaGrilla();
    void AbreEdicion(const QString &modo);
    void PoneDatos();
    void CamposLimpio();
    void EliminaImpresora();
    void Inhabilito();
    void Acepto();
    void Cancelo();
    void Proceso(const QString &opcion);
    void CambioTipo();
    void CargaModelos();
    void CambioModelo();
    void CargaImpresora(const QString &dispositivo);
    void CargaFontSize(const QString &lista, const QString &fuente);
    void FilaElegida();
    void ComandoFiscal(const QString &comando);
    bool CodigoValido();
    void Navego(bool editando);
    void alTerminar();
    void MenuDeLista();

    QString tipoElegido() const;
    QString codigoActual() const;
    // The definition was made for a driver other than the one its printer has here.
    bool driverDistinto() const;
    DefinicionImpresora tomo() const;

    QTabWidget *TABDatos = nullptr;
    GrillaArreglo *Tabla = nullptr;
    ArregloLineas m_lineas{0, 4};
    QPushButton *CMDDesinstalar = nullptr;
    QPushButton *CMDAceptar = nullptr;
    QPushButton *CMDCancelar = nullptr;
    QLabel *LBLPie = nullptr;
    QLabel *LBLDriver = nullptr;
    QLabel *LBLPuerto = nullptr;
    QWidget *m_panelCodigo = nullptr;
    QStackedWidget *m_paneles = nullptr;
    QWidget *m_panelWindows = nullptr;
    QWidget *m_panelDirecta = nullptr;
    QWidget *m_panelFiscal = nullptr;
    QWidget *m_paginaPdf = nullptr;
    std::unique_ptr<Campos::Tabla> m_codigo;
    std::unique_ptr<Campos::Tabla> m_windows;
    std::unique_ptr<Campos::Tabla> m_directa;
    std::unique_ptr<Campos::Tabla> m_fiscal;
    std::unique_ptr<Campos::Tabla> m_pdf;
    QList<Fila> m_filas;
    QString m_modo; // "", "N" new or copied, "M" changed
    QString m_driverGuardado;
    std::optional<DefinicionImpresora> m_definicion;
};
