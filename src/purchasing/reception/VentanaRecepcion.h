#pragma once

#include "ArregloLineas.h"
#include "RecepcionRetenida.h"
#include "RegistroItemRecepcion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class GrillaArreglo;
class QFrame;
class QPushButton;
class QTabWidget;

// What the two reception windows (the goods reception and the import orders') do alike.
namespace VentanaRecepcion {

// The items grid, whose rows change only through the item dialog: Enter, Insert and Delete on
// the grid, a double click (as Enter) and the grid's own menu ("Nuevo" as Insert, "Modificar" as
// Enter, "Eliminar" as Delete; the last two only on a row with an article) all go to `tecla`
// with the key. The toolkit's menu stays on Shift and the right button, under the layout
// "Recepcion Items".
void ConectoTeclasItems(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<bool(int fila)> conArticulo,
                        std::function<void(int tecla)> tecla);

// Whether the user gives up a reception numbered and not posted (No by default).
bool AbandonoRetenida(const QString &numero, const QString &titulo);

// Whether the items read from the source are accepted as they come (Yes) or one by one through
// the item dialog (No).
bool PreguntoAutomatica(const QString &titulo);

// Whether the user deletes the selected items (No by default).
bool ConfirmoEliminacion(const QString &titulo);

// The frame both windows stand on: the header strip ("PNLCabeza") over the tabs ("TBLDatos"),
// the first of them the data tab of the window kit, the items grid ("Tabla") in the next, and
// "&Aceptar" and "&Cancelar" under them. The header strip's fields (`m_cabeza`) and the data
// tab's (`m_datos`) are each window's own, and so is what a window shows; the frame moves
// between the strip and the tabs and ends a confirmation or a cancel the same way for both.
class Ventana : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    ~Ventana() override;

    // The item dialog over a line, answering "Aceptar", "Cancelar" or empty, and the comment
    // dialog of the print (the window's own, "FRMComentario"), unless a test answers them.
    std::function<QString(RegistroItemRecepcion &)> ArtRecCarga;
    std::function<void()> PidoComentario;

    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *Tabla() const { return m_tabla; }
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    QTabWidget *Pestanias() const { return TBLDatos; }

protected:
    // `primerCampo` is the header's field that takes the focus on a clear window.
    Ventana(QWidget *padre, const QString &nombre, const QString &titulo,
            const QString &primerCampo);

    // The window's layout once the fields are made: the strip, `bajoCabeza` when given, the
    // tabs and the buttons.
    void armo(QWidget *bajoCabeza = nullptr);
    // The window clear for a new reception: the strip open, the tabs closed on the first.
    virtual void limpioPantalla() = 0;
    void abroCabecera();
    void vuelvoA(int pestania, const QString &foco);
    // The end of "&Aceptar": a reception posted clears the window; one refused or held keeps
    // what was typed, and the focus goes where the refusal sends it.
    void termino(bool registrada, const Recepcion::Foco &destino);
    // "&Cancelar": an empty window closes; a reception held under its number is given up only
    // when the user says so; anything else is let go and the window cleared.
    void cancelo(bool vacia, bool retenida, const QString &numero);
    // The held reception let go (its pending row stays for the next opening).
    virtual void suelto() = 0;
    // What the sizes grid shows of an items row with its article: the article, its deposit and
    // its quantity of each size.
    struct TallesFila
    {
        QString articulo, deposito;
        std::array<double, RegistroItemRecepcion::kTalles> talles{};
    };
    // The sizes grid ("TalleT", placed by each window under its items grid, bound before this)
    // only looked at: it follows the current row, showing its article's sizes as captions, its
    // quantity of each and the stock of each in its deposit, blank for a row without article
    // (`fila` answers nothing then).
    void armoTalles(std::function<std::optional<TallesFila>(int fila)> fila);
    void muestroTalles(int fila);
    // Enter on the items grid is the grid's own.
    bool enGrilla(const QWidget *control) const;

    void closeEvent(QCloseEvent *evento) override;

    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }

    std::unique_ptr<Campos::Tabla> m_cabeza;
    std::unique_ptr<Campos::Tabla> m_datos;
    QFrame *PNLCabeza;
    QTabWidget *TBLDatos;
    GrillaArreglo *m_tabla;
    GrillaArreglo *m_grillaTalles;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_itemsCargados = false;
    bool m_ocupado = false;
    int m_pestania = 0;

private:
    QString m_primerCampo;
    ArregloLineas m_lineasTalles{2, RegistroItemRecepcion::kTalles + 1};
    std::function<std::optional<TallesFila>(int fila)> m_tallesFila;
};

} // namespace VentanaRecepcion
