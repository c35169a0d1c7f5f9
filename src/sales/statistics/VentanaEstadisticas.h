#pragma once

#include "DefinicionEstadistica.h"
#include "VentanaCorrida.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QObject;
class QLabel;
class QListWidget;
namespace Campos {
struct Campo;
class Tabla;
} // namespace Campos

// What the statistics windows set up alike: the range of dates of the month before this one,
// and the combo of the side's definitions (`definiciones` as DefinicionEstadistica gives them),
// the first chosen, whose every change reads the chosen one into `definicion` and tells
// `leida`.
namespace VentanasEstadisticas {
void PongoMesAnterior(Campos::Tabla &campos);
// The options of a list, the first chosen.
void CargoOpciones(ListaOpciones &lista, std::initializer_list<const char *> textos);
// The fields of a chart window: the statistic, the X-axis variable and the Y-axis value, the
// window's own, and last, in the frame "Opciones", the ranking with its count (typed only while
// a ranking is chosen, as `PreparoRanking` makes it) and whether the percentages go against
// the whole or the points shown.
std::vector<Campos::Campo> CamposGrafico(std::vector<Campos::Campo> propios);
void PreparoRanking(Campos::Tabla &campos, QObject &contexto);
void CargoComboDefiniciones(ComboMultiColumna &combo, const QString &lado,
                            std::vector<std::pair<QString, QString>> &definiciones,
                            DefinicionEstadistica &definicion, const std::function<void()> &leida);
} // namespace VentanasEstadisticas

// What the generation and the purge windows share: the side the menu opened them for, the list
// of the side's statistics to choose from with "&Marcar Todas" and "Desmarcar &Todas", the range
// of dates, and the frame that shows what the run is doing.
class VentanaEstadisticas : public VentanaCorrida
{
public:
    ~VentanaEstadisticas() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    QListWidget &Lista() const { return *m_lista; }
    const QString &Lado() const { return m_lado; }

protected:
    // `marcoLista` captions the list's frame, `proceso` the labels under "En Proceso", each
    // made with its object name; `campos` follow the two dates in the frame "Fecha".
    VentanaEstadisticas(QWidget *padre, const QString &nombre, const QString &titulo,
                        const QString &marcoLista, std::vector<Campos::Campo> campos,
                        const std::vector<std::pair<QString, QString>> &proceso);

    QDate Desde() const;
    QDate Hasta() const;
    // The items chosen in the list's order; none says "No hay Estadisticas seleccionadas" and
    // takes the focus to the list.
    bool Elegidas(QStringList &elegidas);
    QLabel &Rotulo(const QString &nombre) const;

private:
    void marcoTodas(bool marcar);

    QString m_lado;
    std::unique_ptr<Campos::Tabla> m_campos;
    QListWidget *m_lista;
    std::vector<QLabel *> m_rotulos;
};
