#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The page of totals by voucher code that the items listings of both sides end with: per kind
// (in order of first appearance) and per code within it, the packages, units, amount and the
// five tax measures of the country, taken before any sign; its heading by country, and the cells
// of its lines.
class ResumenPorCodigo final
{
public:
    static constexpr int kSumas = 8;
    using Sumas = std::array<double, kSumas>;

    // The row's measures added to its code, the kind and the code listed when new.
    void Sumo(const QString &tipo, const QString &codigo, const Sumas &sumas);

    // The heading under the page's title: the country's column line, and on its first page the
    // cells' titles.
    static void Encabezado(bool primera, const QString &pais,
                           const std::function<bool(const QString &)> &escribo);

    // Every kind's code lines and total, amounts with `decimalesImporte` and packages and units
    // with `decimalesCantidad` cut to their last 9 characters, and an empty line after each
    // kind's total. `soloConImporte`: code lines only of the codes whose amount is not 0, the
    // kind's total right after them; else an empty line before it too. False when a line could
    // not be written.
    bool Imprimo(const std::function<bool(const QString &)> &escribo, int decimalesCantidad,
                 int decimalesImporte, bool soloConImporte) const;

private:
    struct Codigo
    {
        QString codigo;
        Sumas sumas{};
    };
    struct Tipo
    {
        QString tipo;
        std::vector<Codigo> codigos;
    };
    std::vector<Tipo> m_tipos;
};
