#pragma once

#include "RutinasGrilla.h"

#include <QString>
#include <QWidget>

#include <functional>

class BrowseGrid;
class EditFecha;
class QLabel;
class QPushButton;
class QTabWidget;

// What the funds movement, petty-cash and bank statement windows have alike: the bold caption
// over their tabs that says the mode, the list of the date range on the first tab (its grid
// "Tabla", its dates and its "&Cancelar"), the header's date and "&Continuar", the modes of the
// operation and of its line, the user's option codes, the first showing that puts the focus on
// the list, Esc that closes the window from the list, and the close box that closes it only from
// the list with no operation under way.
// A control of these windows by its form name, and a button with its caption that Enter does not
// press.
namespace ControlesNombrados {
template <class Control> Control *Nombrado(QWidget *padre, const char *nombre)
{
    auto *c = new Control(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}
QPushButton *Boton(QWidget *padre, const char *nombre, const char *caption);
} // namespace ControlesNombrados

class VentanaFondos : public QWidget
{
public:
    QString Modo() const { return m_modo; }
    QTabWidget *TABDatos() const { return m_tabs; }
    QLabel *LBLInforma() const { return m_informa; }
    BrowseGrid *Tabla() const { return m_tabla; }
    EditFecha *TXTDesde() const { return m_desde; }
    EditFecha *TXTHasta() const { return m_hasta; }
    EditFecha *TXTFecha() const { return m_fecha; }
    QPushButton *CMDContinuar() const { return m_continuar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDRAcepta() const { return m_rAcepta; }
    QPushButton *CMDRCancel() const { return m_rCancel; }

    // The operation on the list's current row: "N" new, "M" modify, "E" delete and the window's
    // own codes.
    virtual void Procesar(const QString &modo) = 0;

protected:
    VentanaFondos(const QString &nombre, const QString &titulo, QWidget *padre);

    // The list tab, first of the tabs: the date range and "&Cancelar" over the grid.
    void ArmoPestanaLista(const QString &titulo);
    // The header's "&Aceptar" and "&Cancelar", on its panel.
    void ArmoBotonesCabeza(QWidget *panel);
    // The caption over the tabs, and the window at its size.
    void Dispongo(int ancho, int alto);
    // The form's set-up, the user's option codes of the origin read, and the list grid on its
    // statement, laid out as the user left it and connected to the grid toolkit.
    void Inicializo(const QString &origen, const QString &select, const QString &orden,
                    const QString &nombre);
    // The period of funds entry in the range and in the header's date.
    void MuestroPeriodo();
    // The list grid's row changes, menu and double click.
    void ConectoLista();
    // Enter on a grid runs "M" on a row or "N" on none, Insert "N" and Delete "E"; true when
    // the key was one of them.
    static bool ProcesoTecla(const QEvent &evento, bool conFila,
                             const std::function<void(const QString &)> &proceso);

    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // What Esc does away from the list.
    virtual void EscapeEnDetalle() = 0;
    virtual bool hayFila() const = 0;
    virtual void cambioFila() = 0;
    virtual void menuLista() = 0;
    void cerrar();

    QString m_modo;
    QString m_modoRenglon;
    QString m_bloqueos;
    bool m_activada = false;
    bool m_puedoCerrar = false;
    EstadoGrilla m_estadoTabla;

    QTabWidget *m_tabs;
    QLabel *m_informa;
    BrowseGrid *m_tabla;
    EditFecha *m_desde = nullptr;
    EditFecha *m_hasta = nullptr;
    QPushButton *m_cancelar = nullptr;
    EditFecha *m_fecha = nullptr;
    QPushButton *m_continuar = nullptr;
    QPushButton *m_rAcepta = nullptr;
    QPushButton *m_rCancel = nullptr;
};
