#pragma once

#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <utility>

class BrowseGrid;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
namespace Campos {
struct Campo;
class Tabla;
} // namespace Campos

// A list window of a range of article codes (the dispatches, the serial numbers): the range
// "&Desde"/"&Hasta" with its "Aceptar" over the grid on the list tab, the record's header (with
// the description beside the article and "C&ontinuar") and data panels on the properties tab,
// "&Aceptar" and "&Cancelar" under the tabs. The window gives its fields, its list's condition
// and its operations (`Procesar`: "N", "C", "M", "E", "I", "V" and its own).
class VentanaListaRango : public QWidget, public VentanaConEnter
{
public:
    ~VentanaListaRango() override;

    virtual void Procesar(const QString &modo) = 0;
    virtual void Listo() = 0;    // the list tab's "Aceptar": the range applied
    virtual void Continuo() = 0; // "C&ontinuar": the key of a new record checked
    virtual void Acepto() = 0;   // "&Aceptar": the record saved
    virtual void Cancelo() = 0;

    BrowseGrid *Tabla() const { return m_grilla; }
    QTabWidget *Pestanias() const { return m_tabs; }
    // A field of the header or of the data panel.
    QWidget *Control(const QString &nombre) const;
    QGroupBox *Cabeza() const { return m_cabeza; }
    QGroupBox *Datos() const { return m_datos; }
    const QString &Modo() const { return m_modo; }

protected:
    // The names of the window and of the range's boxes and buttons, the range's button's
    // caption, and the name of a second grid of the list tab, under the first (none without).
    struct Nombres
    {
        const char *ventana, *desde, *hasta, *listo;
        QString textoListo;
        const char *continuar;
        const char *detalle = nullptr;
    };
    VentanaListaRango(QWidget *parent, const Nombres &nombres);

    // The list tab's layout: the range's row, the grids to be added under it.
    QVBoxLayout *ArmoLista();
    // The header's description beside the article, and "C&ontinuar" beside the key.
    Campos::Campo CampoDescripcion();
    Campos::Campo CampoContinuar();
    // The list's grid state: its layout name, statement and order.
    void EstadoLista(const QString &nombre, const QString &select, const QString &orden);
    // Once the fields are built: nothing to accept, both panels closed, the buttons and the
    // grid's keys, mouse, order and filter connected.
    void ConectoLista();
    // A right click in a range bound opens the articles' lookup (the grid waits disabled), a
    // chosen code moves on.
    void ConsultaDeRango();
    // Boxes of a voucher's branch or number (name, width) padded with zeros on the left when
    // left with something typed.
    void RellenoConCeros(std::span<const std::pair<const char *, int>> campos);
    // The range applied: the grid's selection and filter cleared, its rows those of `where`
    // over the range as typed, in `orden`.
    void
    AbroRango(const std::function<QString(const QString &, const QString &, QVariantList &)> &where,
              const QString &orden);
    // The grid's Menu key opens the operations' menu, Enter, Insert and Delete run theirs: true
    // when the event was taken.
    bool TeclaDeLista(QObject *objeto, QEvent *evento);
    virtual void menuGrilla() = 0;

    EstadoGrilla m_estado;
    QString m_bloqueos;
    QString m_modo;
    QTabWidget *m_tabs;
    QWidget *m_lista;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    QPushButton *m_listo;
    BrowseGrid *m_grilla;
    BrowseGrid *m_detalle;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
    QLabel *m_descripcion;
    std::unique_ptr<Campos::Tabla> m_camposCabeza;
    std::unique_ptr<Campos::Tabla> m_camposDatos;
    QPushButton *m_continuar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
