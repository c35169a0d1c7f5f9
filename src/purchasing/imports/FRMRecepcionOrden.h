#pragma once

#include "ArregloLineas.h"
#include "ConfirmacionRecepcionOrden.h"
#include "RutinasGeneralesFormularios.h"
#include "SesionRecepcionOrden.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class GrillaArreglo;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Recepción de Ordenes de Importación": an approved import order received into stock once.
// The order, code, branch and date on the header strip ("Co&ntinuar"), the accounting and
// customs data on the first tab, the items loaded from the order through the item dialog on
// the second, and "&Aceptar": checked, numbered, printed and posted all or nothing. A reception
// whose posting failed stays on screen under its number for the next "&Aceptar", which posts it
// without printing again.
class FRMRecepcionOrden final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMRecepcionOrden(QWidget *padre = nullptr);
    ~FRMRecepcionOrden() override;

    // The item dialog, the numbering dialog and the comment dialog of the print; the window's
    // own unless a test answers them. `PreguntoAutomatica` answers the loading's question.
    std::function<QString(RegistroItemRecepcion &)> ArtRecCarga;
    std::function<std::optional<NumeracionSugerida::Eleccion>(
        const RecepcionImportacion::SesionRecepcionOrden &)>
        Numera;
    std::function<void()> PidoComentario;
    std::function<bool()> PreguntoAutomatica;

    RecepcionImportacion::SesionRecepcionOrden &Sesion() { return m_s; }
    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *Tabla() const { return m_tabla; }
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    QTabWidget *Pestanias() const { return TBLDatos; }

    // "Co&ntinuar": false (the focus on the field to mend) when refused.
    bool Continuo();
    // The items grid's keys on its current row: Enter modifies, Insert adds, Delete deletes.
    void TeclaItems(int tecla);
    void Confirmo();
    void Cancelo();

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    void cargoCombos();
    void limpioPantalla();
    void tomoCabecera();
    void tomoDatos();
    void muestroDatos();
    // The order's key, padded, and its rates with what else the line under the data says.
    void muestroOrden(const QString &mas);
    // Enter on the historic: the order read and shown; false (the focus back) when it is not.
    bool leoOrden();
    void consultoOrden(QLineEdit *campo);
    void alCambiarPestania(int pestania);
    bool entroAItems();
    void muestroItems();
    void muestroTalles(int fila);
    void vuelvoA(int pestania, const QString &foco);

    RecepcionImportacion::SesionRecepcionOrden m_s;
    std::unique_ptr<RecepcionImportacion::ConfirmacionRecepcionOrden> m_confirmacion;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QFrame *PNLCabeza;
    QLabel *LBLOrden;
    QTabWidget *TBLDatos;
    ArregloLineas m_lineas;
    GrillaArreglo *m_tabla;
    ArregloLineas m_lineasTalles{2, RecepcionImportacion::kTalles + 1};
    GrillaArreglo *m_grillaTalles;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    int m_etapaCabecera = 0; // 0 idle, 1 header checked, 2 data checked
    bool m_itemsCargados = false;
    bool m_ocupado = false;
    int m_pestania = 0;
};
