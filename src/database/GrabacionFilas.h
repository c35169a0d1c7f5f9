#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The writes of one entry that spans several rows of the coded table, made all or none.
namespace GrabacionFilas {

// A field of FUNCION: its 1-based position and its width.
struct Tramo
{
    int posicion;
    int ancho;
};

struct Fila
{
    QString operacion; // "I", "U", "D", or "L" for every row that begins with the key
    QString clave;
    QString funcion;      // written right-trimmed
    QStringList alfa{};   // ALFA01 onwards
    QList<double> nume{}; // NUME01 onwards
    // The fields of FUNCION, for a row the window read (see Grabo): without them another
    // workstation's change of the row refuses the save; with them only a field that both
    // changed does, the others being taken from whichever side changed them. The texts and
    // numbers given are written as given, so a row that derives them from FUNCION has none.
    QList<Tramo> tramos{};
    // For a row whose texts repeat fields of FUNCION: ALFA01 onwards made from the FUNCION
    // written (as combined), in place of `alfa`.
    std::function<QStringList(const QString &)> alfaDe{};
};

// The FUNCION of rows as a window showed them, by key without its trailing blanks, as the
// row writer stores it (a missing row as empty).
using Leidas = QHash<QString, QString>;

// "I" when the stored text is empty (no row), else "U".
QString OperacionPara(const QString &almacenada);

// FUNCION made of what the window wrote (`tipeada`) over what it read (`leida`) and of what the
// table holds `ahora`: nothing when another workstation changed what the window changed too
// (anything at all when no field is given).
std::optional<QString> Combino(const QString &leida, const QString &tipeada, const QString &ahora,
                               const QList<Tramo> &tramos);

// Writes the rows in order in one transaction. When one is refused every row stays as it was
// and `aviso` is shown under `titulo` (the writer has already said why it failed).
//
// Given `leidas` (the entry as the window showed it), the save is one of a record window: a row
// of them is read again, held until the end, when it is written or deleted ("D"); a row the
// window left as shown is not written, another workstation's change of it meanwhile stays (see
// Tramo), a row it deleted is not made again, and the operation follows the row as it is now.
// A change that cannot be kept refuses the save, writing nothing: the user is told that another
// workstation changed the entry, named by `registro` ("la entrada 12 de Estados de Pedido"; the
// title when empty), and asked whether to read it again, which the window does when `releer`
// says so. A deletion by prefix ("L") is made as given. Without them the rows are written as
// given.
bool Grabo(const QList<Fila> &filas, const QString &titulo, const QString &aviso,
           const Leidas *leidas = nullptr, const QString &registro = {}, bool *releer = nullptr);
// The same, the warning made when the write failed, before anything is undone, so that it can
// tell the connection's error.
bool Grabo(const QList<Fila> &filas, const QString &titulo, const std::function<QString()> &aviso,
           const Leidas *leidas = nullptr, const QString &registro = {}, bool *releer = nullptr);

} // namespace GrabacionFilas
