#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class CorridaEnLote;
class EditFecha;
class QLineEdit;
class QWidget;
struct PeriodoArea;
struct RegistroListado;

// The run of a listing window and the fields it is asked by: the period checked, the output
// options asked, the listing opened on the shared output record and run with "&Cancelar" as a
// request that the user confirms at the next row. A window built from a fields table has all of
// it through `VentanaListado`; a window that lays out its own controls calls these directly.
namespace CorridaListado {

// What the listing does on the opened output, asking `cancelo` before each row.
using Listado = std::function<void(RegistroListado &, const std::function<bool()> &cancelo)>;

// The listing of a request the window has read in full: `imprimo` given the output, a copy of
// `pedido` taken here and `cancelo`, its answer not asked. A request that the run's checks still
// complete (a `controlo` that fills it) keeps a lambda of its own.
template <typename Pedido, typename Resultado>
Listado DelPedido(Resultado (*imprimo)(RegistroListado &, const Pedido &,
                                       const std::function<bool()> &),
                  Pedido pedido)
{
    return [imprimo, pedido = std::move(pedido)](RegistroListado &r,
                                                 const std::function<bool()> &cancelo) {
        imprimo(r, pedido, cancelo);
    };
}

// Both dates valid ("Fecha inválida" and the focus on the wrong one) and in order (the focus on
// the upper one).
bool ControloPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta);
// The output options asked; `destinos`, when given, are the only destinations offered, without
// page options. True when the user accepted them.
bool PidoSalida(QWidget &ventana, const QString &destinos = {});
// The output options asked (the window told `codigo` first) and the listing opened on `r`, a copy
// of the shared output record: false when the user gave them up or the output did not open.
bool AbroSalida(QWidget &ventana, RegistroListado &r, const QString &codigo = {});
// The listing opened on a copy of the shared output record and run, the window's panel and
// "&Aceptar" off meanwhile; a cancel asked is confirmed ("Está seguro que desea cancelar el
// listado ?") before `cancelo` answers true.
void Listo(QWidget &ventana, CorridaEnLote &corrida, const Listado &listado);
// Whether a cancel asked since the last row (`cancelacionPedida`) is confirmed by the user, as
// a listing's run asks it.
bool Confirmo(QWidget &ventana, const std::function<bool()> &cancelacionPedida);

// The whole run: the period, then `controlo` (the window's other fields; false: nothing more
// happens), the output options and the listing.
void Corro(QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
           const Listado &listado, const std::function<bool()> &controlo = {},
           const QString &destinos = {});

// What a funds listing runs with, worked out once its output is open.
struct ValoresFondos
{
    // The listing chosen, which titles the run and its messages.
    QString titulo;
    // "E" foreign; any other code the window's own.
    QString moneda;
    // "En " and the foreign currency's name (10 characters); empty for the local currency.
    QString leyenda;
    int decimales = 2;
    QString blanco = QString(132, QLatin1Char(' '));
    // 80; 132 on a long carriage ("L"); 77 on the screen.
    int ancho = 80;
};
ValoresFondos ValoresDeFondos(const RegistroListado &r, const QString &titulo,
                              const QString &moneda);

// The funds listings' period: an empty lower date stands for 01/01/1900 and an empty upper one
// for 31/12/2099, the fields left as they are; a lower date after the upper one warns "Fecha
// Desde Mayor a Hasta" under `titulo` and puts the focus on the lower date.
std::optional<std::pair<QDate, QDate>> PeriodoFondos(EditFecha &desde, EditFecha &hasta,
                                                     const QString &titulo);

// What a funds listing does on the opened output, told whether to stop before each row: once
// the user confirmed the interruption it stops at once, asked nothing more.
using ListadoFondos = std::function<void(RegistroListado &, const ValoresFondos &,
                                         const std::function<bool()> &interrumpo)>;

// The funds family's run: `controlo` (the window's checks, its dates by its own rule; false:
// nothing more happens), the output options, the listing opened on a copy of the shared record
// and run in `moneda` even when the output refused to open (it stops at its first line then),
// and "Proceso Terminado" or "Proceso Interrumpido" under `titulo`. "&Cancelar" or Escape during
// the run asks "Desea Interrumpir el Proceso?" under `tituloPregunta` at once, No the default.
void CorroFondos(QWidget &ventana, CorridaEnLote &corrida, const QString &titulo,
                 const QString &tituloPregunta, const QString &moneda,
                 const std::function<bool()> &controlo, const ListadoFondos &listado);

// A kind of code that a range holds: the levels its codes complete to (the kind letter, also
// the look-up's mode), the look-up window that chooses one and the look-up's sub-mode, when it
// lists only some of the kind (the customers with service contracts, "SE").
struct ClaseDeCodigo
{
    QString tipo;
    QString consulta;
    QString subtipo = {};
    // The levels its codes complete to when they are not the kind letter's own (the
    // compositions' codes are articles' codes).
    QString niveles = {};

    const QString &Niveles() const { return niveles.isEmpty() ? tipo : niveles; }
};
inline const ClaseDeCodigo kProveedores{QStringLiteral("P"),
                                        QStringLiteral("FRMConsultaProveedores")};
inline const ClaseDeCodigo kArticulos{QStringLiteral("A"), QStringLiteral("FRMConsulta")};
// The articles that use serial numbers.
inline const ClaseDeCodigo kArticulosConSerie{QStringLiteral("A"), QStringLiteral("FRMConsulta"),
                                              QStringLiteral("S")};
inline const ClaseDeCodigo kClientes{QStringLiteral("C"), QStringLiteral("FRMConsulta")};
inline const ClaseDeCodigo kVendedores{QStringLiteral("V"), QStringLiteral("FRMConsulta")};
inline const ClaseDeCodigo kComposiciones{
    QStringLiteral("F"), QStringLiteral("FRMConsulta"), {}, QStringLiteral("A")};

// A right click on the field runs `consulta`: a text it returns goes into the field and the
// focus moves on.
void AlConsultar(QWidget &ventana, QLineEdit &campo,
                 std::function<std::optional<QString>()> consulta);
// A double click on `hasta` copies `desde` into it, also an empty one (and the focus moves on
// when `avanzo`).
void CopioDesde(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo = true);

// The look-up window of the kind for a code field, disabled meanwhile: the code chosen is put
// into the field and the focus moves on.
void ConsultoCodigo(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase);
// A code field of the kind: a right click opens its look-up; leaving it with a code typed
// completes its levels.
void PreparoCodigo(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase);
// A description field: a right click opens the look-up of the kind's articles, disabled
// meanwhile, and the description of the article chosen goes into the field, the focus moving on.
void PreparoDescripcion(QWidget &ventana, QLineEdit &campo, const ClaseDeCodigo &clase);
// A party's name or grouping field: a right click opens the generic look-up of the side's
// letter, the field disabled meanwhile; a name field takes the name of the party chosen, any
// other its code, and the focus moves on.
void PreparoParte(QWidget &ventana, QLineEdit &campo, const QString &letra, bool nombre);
// A range of codes of the kind: a right click on either field opens its look-up; a double click
// on `hasta` copies `desde` (and the focus moves on when `avanzo`); leaving a field with a code
// typed completes its levels.
void PreparoCodigos(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta,
                    const ClaseDeCodigo &clase, bool avanzo);

// The period of a listing window: both dates start at the area's period, a double click puts
// the period's own date back, and a wrong date is told with an exclamation. `periodo` is read
// again at each double click.
void PreparoPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta, const QWidget *cancelar,
                    const PeriodoArea &periodo);

} // namespace CorridaListado
