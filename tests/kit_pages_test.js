// The kit's two pages, Calculos.html and RU-dodi-obd/index.html, run under node with a small
// stand-in for the DOM that Internet Explorer 6 gives them: each calculator and the code reader
// fed a table of inputs, their results and verdicts checked. Their scripts must also parse as
// ECMAScript 3, the language of IE6's JScript.
// Usage: node kit_pages_test.js KIT_FOLDER
'use strict';
var fs = require('fs');
var path = require('path');
var vm = require('vm');

function loadAcorn() {
    try {
        return require('acorn');
    } catch (e) {
        // Debian's node-acorn, for a node that does not search /usr/share/nodejs itself.
        return require('/usr/share/nodejs/acorn');
    }
}

var kit = process.argv[2];
if (!kit) {
    console.error('usage: node kit_pages_test.js KIT_FOLDER');
    process.exit(2);
}

function attribute(tag, name) {
    var m = new RegExp('\\b' + name + '="([^"]*)"').exec(tag);
    return m ? m[1] : null;
}

// The elements the scripts reach by id, built from the page itself, so that an id or an
// option value the script expects but the page lacks fails here as it would in IE.
function standInDocument(html, options) {
    var elements = {};
    var m;
    var inputs = /<input\b[^>]*>/g;
    while ((m = inputs.exec(html)) !== null) {
        var id = attribute(m[0], 'id');
        if (id !== null) {
            elements[id] = {value: attribute(m[0], 'value') || ''};
        }
    }
    var selects = /<select id="(\w+)">([\s\S]*?)<\/select>/g;
    while ((m = selects.exec(html)) !== null) {
        var list = [];
        var selected = 0;
        var opts = /<option value="([^"]*)"( selected)?>/g;
        var o;
        while ((o = opts.exec(m[2])) !== null) {
            if (o[2]) {
                selected = list.length;
            }
            list.push({value: o[1]});
        }
        elements[m[1]] = {options: list, selectedIndex: selected};
    }
    var boxes = /<div class="resultado" id="(\w+)">/g;
    while ((m = boxes.exec(html)) !== null) {
        elements[m[1]] = {innerHTML: ''};
    }
    var table = /<table[^>]*id="(\w+)"[^>]*>[\s\S]*?<tbody>([\s\S]*?)<\/tbody>/.exec(html);
    if (table !== null) {
        var rows = [];
        var trs = /<tr(?: class="(\w+)")?>([\s\S]*?)<\/tr>/g;
        while ((m = trs.exec(table[2])) !== null) {
            var cells = [];
            var tds = /<td>([\s\S]*?)<\/td>/g;
            var c;
            while ((c = tds.exec(m[2])) !== null) {
                cells.push({innerHTML: c[1]});
            }
            rows.push({className: m[1] || '', cells: cells});
        }
        elements[table[1]] = {tBodies: [{rows: rows}]};
    }
    if (options && options.reverse) {
        elements[options.reverse].options.reverse();
    }
    return {
        elements: elements,
        getElementById: function (id) {
            if (!Object.prototype.hasOwnProperty.call(elements, id)) {
                throw new Error('the page has no element with id "' + id + '"');
            }
            return elements[id];
        }
    };
}

var pages = {};
function page(name) {
    if (!pages[name]) {
        var html = fs.readFileSync(path.join(kit, name), 'utf8');
        var script = /<script type="text\/javascript">([\s\S]*?)<\/script>/.exec(html);
        if (script === null) {
            throw new Error(name + ' has no script');
        }
        pages[name] = {html: html, script: script[1]};
    }
    return pages[name];
}

var failures = [];
var acorn = loadAcorn();
['Calculos.html', 'RU-dodi-obd/index.html'].forEach(function (name) {
    try {
        acorn.parse(page(name).script, {ecmaVersion: 3});
    } catch (e) {
        failures.push(name + ': the script is not ECMAScript 3 (IE6): ' + e.message);
    }
});

// Each case: the page, the function its form calls, the fields to fill (inputs by text,
// lists by option value), the result box, what the result must hold and must not hold.
var C = 'Calculos.html';
var R = 'RU-dodi-obd/index.html';
var cases = [
    // Fuel trims: totals, verdicts, and what comparing idle with 2500 rpm suggests.
    [C, 'calcularTrims', {stftR: '2', ltftR: '1,5'}, 'resTrims',
        ['Total en ralentí: <b>+3,5 %</b>', '<span class="bien">bien'], ['2500']],
    [C, 'calcularTrims', {stftR: '+4.5', ltftR: ' 3,5 '}, 'resTrims',
        ['<b>+8,0 %</b>', '<span class="ojo">aceptable, vigilar']],
    [C, 'calcularTrims', {stftR: '-0,04', ltftR: '0'}, 'resTrims', ['<b>0,0 %</b>', 'class="bien"']],
    [C, 'calcularTrims', {stftR: '5', ltftR: '7', stftA: '1', ltftA: '2'}, 'resTrims',
        ['<b>+12,0 %</b> &nbsp; <span class="mal">fuera de rango: mezcla pobre',
         'Total a 2500 rpm: <b>+3,0 %</b> &nbsp; <span class="bien">', 'toma de aire']],
    [C, 'calcularTrims', {stftR: '12', ltftR: '0', stftA: '-8', ltftA: '-10'}, 'resTrims',
        ['<b>-18,0 %</b> &nbsp; <span class="mal">fuera de rango: mezcla rica', 'sin un patrón claro'],
        ['Mejora', 'toma de aire']],
    [C, 'calcularTrims', {stftR: '-6', ltftR: '-6', stftA: '5', ltftA: '8'}, 'resTrims',
        ['sin un patrón claro']],
    [C, 'calcularTrims', {stftR: '6', ltftR: '6', stftA: '7', ltftA: '8'}, 'resTrims',
        ['falta de gasolina'], ['toma de aire']],
    [C, 'calcularTrims', {stftR: '2', ltftR: '2', stftA: '6', ltftA: '9'}, 'resTrims', ['falta de gasolina']],
    [C, 'calcularTrims', {stftR: '-6', ltftR: '-6', stftA: '-7', ltftA: '-7'}, 'resTrims',
        ['Rica en todo el rango', 'purga del canister']],
    [C, 'calcularTrims', {stftR: '-9', ltftR: '-6', stftA: '-1', ltftA: '-1'}, 'resTrims',
        ['Rica sobre todo en ralentí']],
    [C, 'calcularTrims', {stftR: '0', ltftR: '0', stftA: '-5', ltftA: '-7'}, 'resTrims', ['Rica al subir de vueltas']],
    [C, 'calcularTrims', {stftR: '3', ltftR: '2', stftA: '-2', ltftA: '4'}, 'resTrims',
        ['Sin un patrón claro de avería de mezcla']],
    [C, 'calcularTrims', {stftR: '', ltftR: '3'}, 'resTrims', ['<span class="mal">Escribe las dos correcciones de ralentí']],
    [C, 'calcularTrims', {stftR: '12abc', ltftR: '3'}, 'resTrims', ['Escribe las dos correcciones de ralentí']],
    [C, 'calcularTrims', {stftR: '1,2,3', ltftR: '3'}, 'resTrims', ['Escribe las dos correcciones de ralentí']],
    [C, 'calcularTrims', {stftR: '1', ltftR: '1', stftA: '2'}, 'resTrims', ['Escribe las dos correcciones a 2500 rpm']],

    // Injector duty: sequential (once every two turns) or once every turn.
    [C, 'calcularInyector', {pulso: '3', rpmIny: '800'}, 'resInyector',
        ['<b>150,00 ms</b>', '<b>2,0 %</b> &nbsp; <span class="bien">']],
    [C, 'calcularInyector', {pulso: '3', rpmIny: '800', tipoIny: 'vuelta'}, 'resInyector',
        ['<b>75,00 ms</b>', '<b>4,0 %</b>', 'class="bien"']],
    [C, 'calcularInyector', {pulso: '16', rpmIny: '6000'}, 'resInyector', ['<b>80,0 %</b> &nbsp; <span class="ojo">alto']],
    [C, 'calcularInyector', {pulso: '18', rpmIny: '6000'}, 'resInyector', ['<b>90,0 %</b> &nbsp; <span class="mal">al límite']],
    [C, 'calcularInyector', {pulso: '12', rpmIny: '6000', tipoIny: 'vuelta'}, 'resInyector',
        ['<b>120,0 %</b> &nbsp; <span class="mal">imposible'], ['grupos']],
    [C, 'calcularInyector', {pulso: '12', rpmIny: '6000'}, 'resInyector', ['<b>60,0 %</b>', 'class="bien"']],
    [C, 'calcularInyector', {pulso: '3', rpmIny: '0'}, 'resInyector', ['<span class="mal">Escribe el tiempo de inyección']],
    [C, 'calcularInyector', {pulso: '', rpmIny: '800'}, 'resInyector', ['Escribe el tiempo de inyección']],
    [C, 'calcularInyector', {pulso: '-1', rpmIny: '800'}, 'resInyector', ['Escribe el tiempo de inyección']],

    // Unit conversions; the pressure unit is taken from the option's value, whatever its place.
    [C, 'calcularTemperatura', {temp: '90'}, 'resTemp', ['<b>90,0 &deg;C</b> = <b>194,0 &deg;F</b>']],
    [C, 'calcularTemperatura', {temp: '212', tempUnidad: 'F'}, 'resTemp', ['<b>100,0 &deg;C</b>']],
    [C, 'calcularTemperatura', {temp: '-40', tempUnidad: 'F'}, 'resTemp', ['<b>-40,0 &deg;C</b> = <b>-40,0 &deg;F</b>']],
    [C, 'calcularTemperatura', {temp: ''}, 'resTemp', ['Escribe una temperatura']],
    [C, 'calcularPresion', {presion: '1', presionUnidad: 'bar'}, 'resPresion',
        ['<b>100,0</b> kPa', '<b>1,000</b> bar', '<b>1000</b> mbar', '<b>14,50</b> psi', '<b>1,020</b> kg/cm&sup2;']],
    [C, 'calcularPresion', {presion: '14,7', presionUnidad: 'psi'}, 'resPresion', ['<b>101,4</b> kPa']],
    [C, 'calcularPresion', {presion: '1', presionUnidad: 'kgcm2'}, 'resPresion', ['<b>98,1</b> kPa'],
        null, {reverse: 'presionUnidad'}],
    [C, 'calcularPresion', {presion: '2', presionUnidad: 'bar'}, 'resPresion', ['<b>200,0</b> kPa'],
        null, {reverse: 'presionUnidad'}],
    [C, 'calcularPresion', {presion: 'uno'}, 'resPresion', ['Escribe una presión']],
    [C, 'calcularVelocidad', {velocidad: '100', velocidadUnidad: 'mph'}, 'resVelocidad', ['<b>160,9 km/h</b>']],
    [C, 'calcularVelocidad', {velocidad: '100'}, 'resVelocidad', ['<b>62,1 mph</b>']],

    // Mixture and lambda; a diesel warns below lambda 1.1 and is a fault below 1.
    [C, 'calcularAfr', {lambda: '1,00'}, 'resMezcla', ['<span class="bien">estequiométrica', '<b>14,70 : 1</b>']],
    [C, 'calcularAfr', {lambda: '0,9'}, 'resMezcla', ['<span class="ojo">rica']],
    [C, 'calcularAfr', {lambda: '1,1'}, 'resMezcla', ['<span class="ojo">pobre (sobra aire)']],
    [C, 'calcularLambda', {afr: '13,5'}, 'resMezcla', ['Lambda: <b>0,918</b>', 'class="ojo">rica']],
    [C, 'calcularLambda', {afr: '15,5', combustible: '15.5'}, 'resMezcla',
        ['Lambda: <b>1,000</b>', 'equivalente en gasolina: 14,70']],
    [C, 'calcularAfr', {lambda: '1,05', combustible: '14.5'}, 'resMezcla',
        ['<span class="ojo">al límite: por debajo de lambda 1,1'], ['class="bien"']],
    [C, 'calcularAfr', {lambda: '0,97', combustible: '14.5'}, 'resMezcla', ['<span class="mal">rica'], ['class="bien"']],
    [C, 'calcularAfr', {lambda: '1,1', combustible: '14.5'}, 'resMezcla',
        ['<span class="bien">pobre, lo normal en un diésel', '<b>15,95 : 1</b>']],
    [C, 'calcularLambda', {afr: '29', combustible: '14.5'}, 'resMezcla', ['Lambda: <b>2,000</b>', 'class="bien"']],
    [C, 'calcularLambda', {afr: '0'}, 'resMezcla', ['Escribe la relación aire/combustible']],
    [C, 'calcularAfr', {lambda: 'x'}, 'resMezcla', ['Escribe el valor de lambda']],

    // Expected air mass: a normal idle reading is not a fault; the full-load check is strict.
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', mafMedido: '2,5'}, 'resCaudal',
        ['<b>2,6 g/s</b>', '(eficiencia 65 %)', '<b>97 %</b> del esperado &nbsp; <span class="bien">coherente'],
        ['lee de menos']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', mafMedido: '1,8'}, 'resCaudal',
        ['<span class="ojo">dudoso en ralentí']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', mafMedido: '1,2'}, 'resCaudal',
        ['<span class="mal">lee de menos']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', mafMedido: '4'}, 'resCaudal',
        ['<span class="mal">lee de más']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', veMaf: '85', mafMedido: '2,5'},
        'resCaudal', ['<b>3,4 g/s</b>', '(eficiencia 85 %)', '<b>74 %</b>', 'class="ojo"']],
    [C, 'calcularCaudal', {cilindrada: '1.6', rpmMaf: '6000', mapMaf: '98', iatMaf: '30', situacionMaf: 'plena',
        mafMedido: '75'}, 'resCaudal', ['<b>76,6 g/s</b>', '(eficiencia 85 %)', '<span class="bien">coherente']],
    [C, 'calcularCaudal', {cilindrada: '1.6', rpmMaf: '6000', mapMaf: '98', iatMaf: '30', situacionMaf: 'plena',
        mafMedido: '60'}, 'resCaudal', ['<b>78 %</b>', '<span class="mal">lee de menos']],
    [C, 'calcularCaudal', {cilindrada: '2', rpmMaf: '2500', mapMaf: '60', iatMaf: '25'}, 'resCaudal',
        ['Caudal esperado: <b>'], ['Medido']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '', mapMaf: '33', iatMaf: '35'}, 'resCaudal',
        ['<span class="mal">Rellena cilindrada']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '-100'}, 'resCaudal', ['Rellena cilindrada']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', veMaf: 'mucha'}, 'resCaudal',
        ['Rellena cilindrada']],
    [C, 'calcularCaudal', {cilindrada: '1,6', rpmMaf: '800', mapMaf: '33', iatMaf: '35', mafMedido: '2,5 g'}, 'resCaudal',
        ['El caudal medido no es un número válido']],

    // Air per stroke and per second: g/s = mg x cylinders x rpm / 120000.
    [C, 'calcularGramos', {rpmCarrera: '800', mgCarrera: '300'}, 'resCarrera',
        ['<b>300,0 mg/carrera</b> = <b>8,00 g/s</b> = 28,8 kg/h']],
    [C, 'calcularGramos', {cilCarrera: '6', rpmCarrera: '2000', mgCarrera: '500'}, 'resCarrera', ['<b>50,00 g/s</b>']],
    [C, 'calcularMg', {rpmCarrera: '800', gsCarrera: '8'}, 'resCarrera', ['<b>8,00 g/s</b> = <b>300,0 mg/carrera</b>']],
    [C, 'calcularMg', {cilCarrera: '3', rpmCarrera: '1000', gsCarrera: '2,5'}, 'resCarrera', ['<b>100,0 mg/carrera</b>']],
    [C, 'calcularGramos', {cilCarrera: '4,5', rpmCarrera: '800', mgCarrera: '300'}, 'resCarrera',
        ['<span class="mal">Escribe los cilindros']],
    [C, 'calcularGramos', {cilCarrera: '', rpmCarrera: '800', mgCarrera: '300'}, 'resCarrera', ['Escribe los cilindros']],
    [C, 'calcularMg', {rpmCarrera: '0', gsCarrera: '8'}, 'resCarrera', ['Escribe los cilindros']],
    [C, 'calcularGramos', {rpmCarrera: '800', mgCarrera: ''}, 'resCarrera', ['Escribe el caudal en mg/carrera']],
    [C, 'calcularMg', {rpmCarrera: '800', gsCarrera: 'ocho'}, 'resCarrera', ['Escribe el caudal en g/s']],

    // The code reader: origin, group (P0 and P2 have their own), the table's meaning.
    [R, 'descifrar', {codigo: 'P0171'}, 'resCodigo',
        ['genérico', 'Grupo: medición de aire y combustible (sensores)', 'Sistema demasiado pobre']],
    [R, 'descifrar', {codigo: 'P2A00'}, 'resCodigo',
        ['genérico', 'Grupo: medición de aire y combustible, y controles auxiliares de emisiones'], ['híbrida']],
    [R, 'descifrar', {codigo: 'P0A80'}, 'resCodigo', ['Grupo: propulsión híbrida']],
    [R, 'descifrar', {codigo: 'P2463'}, 'resCodigo', ['Grupo: controles auxiliares de emisiones<', 'hollín']],
    [R, 'descifrar', {codigo: 'P2500'}, 'resCodigo', ['Grupo: entradas auxiliares'], ['ralentí']],
    [R, 'descifrar', {codigo: 'P3400'}, 'resCodigo', ['desactivación de cilindros'], ['reservado']],
    [R, 'descifrar', {codigo: 'P3000'}, 'resCodigo', ['del fabricante (P30 a P33)'], ['Grupo']],
    [R, 'descifrar', {codigo: 'P3500'}, 'resCodigo', ['reservado a la norma (P35 en adelante)'], ['Grupo']],
    [R, 'descifrar', {codigo: 'P1234'}, 'resCodigo', ['del fabricante'], ['Grupo']],
    [R, 'descifrar', {codigo: ' p0 303'}, 'resCodigo', ['P0303', 'Fallo de combustión', 'Cilindro: <b>3</b>']],
    [R, 'descifrar', {codigo: 'P030A'}, 'resCodigo', ['No está en la tabla'], ['Cilindro']],
    [R, 'descifrar', {codigo: 'P0204'}, 'resCodigo', ['etapa de salida de la centralita', 'Cilindro: <b>4</b>'], ['driver']],
    [R, 'descifrar', {codigo: 'P0107'}, 'resCodigo', ['señal baja (P0107)']],
    [R, 'descifrar', {codigo: 'P0133'}, 'resCodigo', ['respuesta lenta (P0133)']],
    [R, 'descifrar', {codigo: 'B1234'}, 'resCodigo', ['Carrocería', 'del fabricante'], ['Grupo']],
    [R, 'descifrar', {codigo: 'U3000'}, 'resCodigo', ['reservado a la norma']],
    [R, 'descifrar', {codigo: 'U0100'}, 'resCodigo', ['genérico', 'centralita de motor']],
    [R, 'descifrar', {codigo: 'X0123'}, 'resCodigo', ['<span class="mal">Escribe un código como P0171']],
    [R, 'descifrar', {codigo: 'P4000'}, 'resCodigo', ['Escribe un código como P0171']],
    [R, 'descifrar', {codigo: ''}, 'resCodigo', ['Escribe un código como P0171']]
];

function describe(fields) {
    return Object.keys(fields).map(function (k) { return k + '=' + JSON.stringify(fields[k]); }).join(' ');
}

cases.forEach(function (c) {
    var name = c[0], fn = c[1], fields = c[2], out = c[3], must = c[4], mustNot = c[5] || [], options = c[6];
    var label = name + ' ' + fn + ' ' + describe(fields);
    var result;
    try {
        var document = standInDocument(page(name).html, options);
        var context = vm.createContext({document: document});
        vm.runInContext(page(name).script, context, {filename: name});
        Object.keys(fields).forEach(function (id) {
            var element = document.getElementById(id);
            if (element.options) {
                var index = -1;
                for (var i = 0; i < element.options.length; i++) {
                    if (element.options[i].value === fields[id]) {
                        index = i;
                    }
                }
                if (index < 0) {
                    throw new Error('list "' + id + '" has no option "' + fields[id] + '"');
                }
                element.selectedIndex = index;
            } else {
                element.value = fields[id];
            }
        });
        if (context[fn]() !== false) {
            throw new Error(fn + ' does not return false: the form would be sent and the page reloaded');
        }
        result = document.getElementById(out).innerHTML;
    } catch (e) {
        failures.push(label + '\n    ' + e.message);
        return;
    }
    var wrong = must.filter(function (s) { return result.indexOf(s) < 0; }).map(function (s) { return 'lacks ' + s; })
        .concat(mustNot.filter(function (s) { return result.indexOf(s) >= 0; }).map(function (s) { return 'holds ' + s; }));
    if (wrong.length > 0) {
        failures.push(label + '\n    ' + wrong.join('\n    ') + '\n    result: ' + result);
    } else {
        console.log('ok  ' + label);
    }
});

if (failures.length > 0) {
    console.log('\nFAILED:\n' + failures.join('\n'));
    process.exit(1);
}
console.log('\n' + cases.length + ' cases and the ECMAScript 3 check of both pages passed');
