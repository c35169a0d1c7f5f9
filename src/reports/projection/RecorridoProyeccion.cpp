/*
 * Keeps running sums of the bucket amounts for the party, two levels of code group, the person and
 * the whole listing, and closes each when its stretch ends. Sumo adds a voucher to all the sums;
 * CambioParte, given the next party, closes what changed, and Termino closes what is left and adds
 * the general total. Parties must arrive sorted by what is being totalled, since only neighbours
 * are compared.
 */
#include "RecorridoProyeccion.h"

#include "DatosGenerales.h"
#include "TablasFilas.h"

namespace RecorridoProyeccion {

// The code structure is copied from the globals here, so it must be loaded before.
Totales::Totales(PaginasProyeccion &listado, Forma forma, int nivel)
    : m_listado(listado), m_forma(std::move(forma)), m_nivel(nivel), m_d1(DigitosNivel[1]),
      m_d2(DigitosNivel[2]), m_niveles(CantidadNiveles), m_nombre1(NombreNivel[1].trimmed()),
      m_nombre2(NombreNivel[2].trimmed())
{
}

void Totales::Sumo(const Montos &montos)
{
    for (Montos &suma : m_sumas)
        for (int b = 1; b <= 6; ++b)
            suma[std::size_t(b)] += montos[std::size_t(b)];
}

bool Totales::total(int indice, bool imprimo, const QString &rotulo, const QStringList &celdas,
                    bool subtotal)
{
    bool bien = true;
    if (imprimo)
        bien = m_listado.total(rotulo, celdas, m_sumas[std::size_t(indice)], subtotal);
    // Cleared even when the level of detail leaves the line out, or the next stretch would start
    // with this one's amounts.
    m_sumas[std::size_t(indice)] = {};
    return bien;
}

// The total of the group of the first `largo` characters of the previous party's number.
bool Totales::grupo(int indice, bool imprimo, const QString &nombreNivel, int largo)
{
    const QString prefijo = m_anterior->numero.left(largo);
    const QString texto = QStringLiteral(" TOTAL ") + nombreNivel + QLatin1Char(' ') + prefijo +
                          QLatin1Char(' ') +
                          RutinasPemrin::LeoFuncionTablas(m_forma.tablaGrupos + prefijo).trimmed();
    return total(indice, imprimo, texto, {texto.trimmed()}, true);
}

bool Totales::cierro(const Parte *siguiente)
{
    if (!m_anterior)
        return true;
    const Parte &a = *m_anterior;
    // After the last party the empty number differs from its prefixes, which closes both groups.
    const QString numero = siguiente ? siguiente->numero : QString();
    if (m_nivel == 1 && !m_listado.raya())
        return false;
    const QString rotulo =
        m_forma.numeroFijo
            ? QLatin1Char(' ') + a.numero.leftJustified(7) + QLatin1Char(' ') + a.nombre.left(30)
            : QLatin1Char(' ') + a.numero + QLatin1Char(' ') + a.nombre;
    if (!total(0, m_nivel <= 2, rotulo, {m_forma.rotuloParte + a.numero, a.nombre}, false))
        return false;
    if (m_forma.porGrupos) {
        // The inner group closes first. With levels of 2 and 2 digits above a third, going from
        // 0101001 to 0102001 closes 0101 only, and going to 0201001 closes 0101 and then 01.
        if (m_niveles > 2 && a.numero.left(m_d1 + m_d2) != numero.left(m_d1 + m_d2) &&
            !grupo(1, m_nivel <= 3, m_nombre2, m_d1 + m_d2))
            return false;
        if (m_niveles > 1 && a.numero.left(m_d1) != numero.left(m_d1) &&
            !grupo(2, m_nivel <= 4, m_nombre1, m_d1))
            return false;
    }
    if (!m_forma.rotuloPersona.isEmpty() && (!siguiente || a.persona != siguiente->persona)) {
        const QString texto = m_forma.rotuloPersona + a.persona;
        if (!total(3, m_nivel <= 4, texto, {texto.trimmed()}, true))
            return false;
    }
    return true;
}

bool Totales::CambioParte(const Parte &siguiente)
{
    const bool bien = cierro(&siguiente);
    // Stored after cierro(), which still needs the previous party.
    m_anterior = siguiente;
    return bien;
}

bool Totales::Termino()
{
    if (!m_anterior)
        return true;
    return cierro(nullptr) &&
           total(4, m_forma.generalSiempre || m_nivel <= 5, QStringLiteral(" TOTAL GENERAL"),
                 {QStringLiteral("TOTAL GENERAL")}, false);
}

} // namespace RecorridoProyeccion
