#pragma once

#include "RutinasDorselOpcionesUsuario.h"

#include <QString>

#include <array>

class ArbolOpciones;

inline constexpr int kEntradasBloqueo = 56;

// The forms that have locks: entry number, two-letter form code and the option code of the
// option node that opens the form.
class TablaBloqueos
{
public:
    struct Entrada
    {
        QString forma;
        QString opcion;
    };

    // Fills the table; a country code that is not blank empties the fiscal-printer closing
    // and the credit invoices.
    void CargaOpciones(const QString &pais);
    // Entry -1 looks the form code up (first match); 0 to 55 is used directly. Mode 0 answers
    // the form code, 1 the option code, any other the entry number as two digits. Empty for
    // any other entry or when the form code is not found.
    QString BuscarOpciones(int entrada, const QString &forma, int modo) const;
    // The entry of a form code, -1 when the table has none.
    int IndiceDe(const QString &forma) const;
    const std::array<Entrada, kEntradasBloqueo> &Entradas() const { return m_entradas; }

private:
    std::array<Entrada, kEntradasBloqueo> m_entradas;
};

// The parts of a lock node's key ("B" + option code + form code + operation, two digits).
QString FormaDeClave(const QString &clave);
int OperacionDeClave(const QString &clave);

namespace MantenimientoUsuarios {

// Add the lock nodes under their option nodes, the first for the stock to supplier forms,
// the second for the funds to options forms. A form whose entry is empty, or whose option
// node the tree lacks (its menu item hidden), gets no nodes.
void ArmaTreeViewBloqueos(ArbolOpciones &arbol, const TablaBloqueos &tabla,
                          const QString &codigoInstalacion);
void ArmaTreeViewBloqueosOpciones(ArbolOpciones &arbol, const TablaBloqueos &tabla,
                                  const QString &codigoInstalacion);

// A new user's lock strings: for every form of the table, one "N" per lock node of the tree,
// blanks up to 100.
std::array<QString, kEntradasBloqueo> BloqueosIniciales(const ArbolOpciones &arbol,
                                                        const TablaBloqueos &tabla);

// One user's lock strings as stored, over those of a new user.
std::array<QString, kEntradasBloqueo>
LeeTablaBloqueos(const QString &usuario, const ArbolOpciones &arbol, const TablaBloqueos &tabla);

} // namespace MantenimientoUsuarios

namespace RutinasGenerales {

// True when the operation at the position is barred, after telling the user so.
bool VerificoInhabilitacion(int posicion, const QString &bloqueos);

} // namespace RutinasGenerales
